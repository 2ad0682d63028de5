#include "engine/ui/ui_mesh.h"

#include "engine/render/mesh_data.h"

namespace vq {
namespace {

UiVertex Between(const UiVertex& from, const UiVertex& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
            Lerp(from.color, to.color, share)};
}

}  // namespace

void UiMesh::AddQuad(const std::array<UiVertex, 4>& corners) {
    vertices.insert(vertices.end(), {corners[0], corners[1], corners[2], corners[2], corners[3], corners[0]});
}

void UiMesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
    AddQuad({{{area.min, uv.min, color},
              {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color},
              {area.max, uv.max, color},
              {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color}}});
}

void UiMesh::AddNineSlice(const std::array<Vec2, 4>& lines, const std::array<Vec2, 4>& uvs, Color color,
                          bool withCenter) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            if (!cell(lines).IsEmpty() && (withCenter || row != 1 || column != 1))
                AddQuad(cell(lines), cell(uvs), color);
        }
    }
}

void UiMesh::Clip(Vec2 point, Vec2 normal) {
    static std::vector<UiVertex> kept;
    kept.clear();
    for (size_t first = 0; first + 2 < vertices.size(); first += 3) {
        std::array<UiVertex, 4> polygon;
        size_t count = 0;
        for (size_t corner = 0; corner < 3; ++corner) {
            const UiVertex& from = vertices[first + corner];
            const UiVertex& to = vertices[first + (corner + 1) % 3];
            const float fromSide = glm::dot(from.position - point, normal);
            const float toSide = glm::dot(to.position - point, normal);
            if (fromSide >= 0) polygon[count++] = from;
            if (fromSide * toSide < 0) polygon[count++] = Between(from, to, fromSide / (fromSide - toSide));
        }
        for (size_t corner = 2; corner < count; ++corner)
            kept.insert(kept.end(), {polygon[0], polygon[corner - 1], polygon[corner]});
    }
    vertices.assign(kept.begin(), kept.end());
}

void UiMesh::Clip(const Rect& area) {
    const Rect bounds = Bounds();
    if (bounds.min.x < area.min.x) Clip(area.min, {1, 0});
    if (bounds.min.y < area.min.y) Clip(area.min, {0, 1});
    if (bounds.max.x > area.max.x) Clip(area.max, {-1, 0});
    if (bounds.max.y > area.max.y) Clip(area.max, {0, -1});
}

void UiMesh::ClipToSector(Vec2 center, float share) {
    const float angle = share * 2 * kPi;
    const Vec2 beforeEnd(-std::cos(angle), std::sin(angle));
    UiMesh leftHalf = *this;
    Clip(center, {1, 0});
    if (share <= 0.5f) return Clip(center, beforeEnd);

    leftHalf.Clip(center, {-1, 0});
    leftHalf.Clip(center, beforeEnd);
    vertices.insert(vertices.end(), leftHalf.vertices.begin(), leftHalf.vertices.end());
}

void UiMesh::AppendTo(MeshData& data) const {
    for (const UiVertex& vertex : vertices) {
        data.indices.push_back(data.VertexCount());
        data.positions.emplace_back(vertex.position, 0);
        data.uvs.push_back(vertex.uv);
        data.colors.push_back(vertex.color);
    }
}

Rect UiMesh::Bounds() const {
    if (vertices.empty()) return {};
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const UiVertex& vertex : vertices) bounds = bounds.Including(vertex.position);
    return bounds;
}

}  // namespace vq
