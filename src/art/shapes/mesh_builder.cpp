/*
 * Builds meshes from formulas, spun profiles and swept paths, and joins or reworks finished ones.
 * The builders all lay out a sheet of columns and rows through `Grid` and bend it by choosing its
 * points. A closed shape keeps separate vertices along its seam, so that uvs can run from 0 to 1
 * around it. `SmoothNormals` hides that seam by sharing normals between vertices at one position,
 * while the lathe computes its normals from the profile instead.
 */
#include "art/shapes/mesh_builder.h"

#include <map>

#include "engine/math/rotation.h"

namespace vq::art {
namespace {

// Vertices that round to the same 0.1 mm count as one.
constexpr float kWeldsPerMetre = 1e4f;

/// Leaves out triangles without area, such as those at a pole: each costs a software rasteriser as much as any other.
void AddVisibleTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 first = mesh.positions[b] - mesh.positions[a];
    const Vec3 second = mesh.positions[c] - mesh.positions[a];
    // The area is compared with the squared edge lengths, so the test does not depend on the
    // mesh's scale.
    if (Length(Cross(first, second)) > 1e-5f * (LengthSquared(first) + LengthSquared(second)))
        mesh.AddTriangle(a, b, c);
}

/// Positions, uvs and triangles of a sheet whose `pointAt` takes the column and the row.
template <class PointAt>
MeshData Grid(int columns, int rows, PointAt pointAt) {
    MeshData mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            mesh.positions.push_back(pointAt(column, row));
            mesh.uvs.push_back(Vec2(column, row) / Vec2(columns, rows));
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const uint32_t below = row * (columns + 1) + column;
            const uint32_t above = below + columns + 1;
            AddVisibleTriangle(mesh, below, above, above + 1);
            AddVisibleTriangle(mesh, below, above + 1, below + 1);
        }
    }
    return mesh;
}

Vec2 OnCircle(int step, int steps) {
    // The remainder gives the last column exactly the position of the first, with no rounding gap:
    // with 8 steps, step 8 is step 0.
    const float angle = 2 * kPi * (step % steps) / steps;
    return {std::cos(angle), std::sin(angle)};
}

/// Appends `part`, first giving `whole` the array if only the part has it, and the other way round.
template <class T>
void AppendArray(std::vector<T>& whole, size_t wholeCount, const std::vector<T>& part, size_t partCount, T absent) {
    if (whole.empty() && part.empty()) return;
    // A whole of 4 vertices without uvs, given a part of 3 with them, ends up with 4 absent values
    // and then the part's 3.
    whole.resize(wholeCount, absent);
    whole.insert(whole.end(), part.begin(), part.end());
    whole.resize(wholeCount + partCount, absent);
}

template <class T>
std::vector<T> PerCorner(const std::vector<T>& values, const std::vector<uint32_t>& indices) {
    std::vector<T> corners;
    if (values.empty()) return corners;
    for (const uint32_t index : indices) corners.push_back(values[index]);
    return corners;
}

}  // namespace

MeshData Surface(int columns, int rows, const std::function<Vec3(Vec2 uv)>& pointAt) {
    // At least one cell each way, or the division below would be by zero.
    const Int2 cells = glm::max(Int2(columns, rows), 1);
    MeshData mesh =
        Grid(cells.x, cells.y, [&](int column, int row) { return pointAt(Vec2(column, row) / Vec2(cells)); });
    SmoothNormals(mesh);
    return mesh;
}

MeshData Lathe(std::span<const Vec2> profile, int sides) {
    const int last = static_cast<int>(profile.size()) - 1;
    const auto spun = [sides = std::max(sides, 3)](Vec2 point, int side) {
        const Vec2 outward = OnCircle(side, sides) * point.x;
        return Vec3(outward.x, point.y, outward.y);
    };
    MeshData mesh = Grid(std::max(sides, 3), last, [&](int side, int row) { return spun(profile[row], side); });
    for (int row = 0; row <= last; ++row) {
        const Vec2 along = Normalize(profile[row] - profile[std::max(row - 1, 0)]) +
                           Normalize(profile[std::min(row + 1, last)] - profile[row]);
        // A quarter turn of the profile's direction: where it runs upwards, (0, 1), the normal is
        // (1, 0), away from the axis. A profile that runs downwards gets normals towards the axis.
        const Vec2 normal = Normalize(Vec2(along.y, -along.x));
        for (int side = 0; side <= std::max(sides, 3); ++side) mesh.normals.push_back(spun(normal, side));
    }
    return mesh;
}

MeshData Tube(std::span<const Vec4> path, int sides) {
    // Each ring is turned as little as possible from the one before, so that the tube does not twist.
    const int last = static_cast<int>(path.size()) - 1;
    std::vector<Quat> rings;
    Quat turn = kIdentity;
    for (int i = 0; i <= last; ++i) {
        // The direction runs from the previous point to the next, so at a bend the ring stands
        // between the two segments.
        turn = FromToRotation(turn * kUp, Vec3(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)])) * turn;
        rings.push_back(turn);
    }
    MeshData mesh = Grid(sides, last, [&](int side, int ring) {
        const Vec2 outward = OnCircle(side, sides) * path[ring].w;
        return Vec3(path[ring]) + rings[ring] * Vec3(outward.x, 0, outward.y);
    });
    SmoothNormals(mesh);
    return mesh;
}

void Append(MeshData& whole, const MeshData& part, const Mat4& placement, Color tint) {
    // Taken before anything is appended, as it offsets the part's indices.
    const uint32_t first = whole.VertexCount();
    const uint32_t count = part.VertexCount();
    AppendArray(whole.normals, first, part.normals, count, kUp);
    AppendArray(whole.uvs, first, part.uvs, count, Vec2(0));
    AppendArray(whole.extras, first, part.extras, count, Vec4(0));
    whole.colors.resize(first, kWhite);

    // Under uneven scaling, normals turned by the placement itself would no longer stand square on
    // the surface.
    const Mat3 normalPlacement = glm::inverse(glm::transpose(Mat3(placement)));
    for (uint32_t i = 0; i < count; ++i) {
        whole.positions.push_back(TransformPoint(placement, part.positions[i]));
        whole.colors.push_back(part.colors.empty() ? tint : part.colors[i] * tint);
        if (!part.normals.empty()) whole.normals[first + i] = Normalize(normalPlacement * part.normals[i]);
    }

    // A mirroring placement reverses the winding, so two corners swap to turn it back.
    const bool mirrored = glm::determinant(Mat3(placement)) < 0;
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        whole.AddTriangle(first + part.indices[i], first + part.indices[i + (mirrored ? 2 : 1)],
                          first + part.indices[i + (mirrored ? 1 : 2)]);
    }
}

// Computes normals on a copy whose triangles point at the first vertex of each position, then
// hands them back to every vertex there. The mesh's own positions, uvs and indices stay unmerged.
void SmoothNormals(MeshData& mesh) {
    std::map<std::array<int, 3>, uint32_t> firstAt;
    std::vector<uint32_t> welded;
    for (const Vec3& position : mesh.positions) {
        const glm::ivec3 cell = glm::round(position * kWeldsPerMetre);
        welded.push_back(firstAt.try_emplace({cell.x, cell.y, cell.z}, welded.size()).first->second);
    }
    MeshData seamless;
    seamless.positions = mesh.positions;
    seamless.indices = PerCorner(welded, mesh.indices);
    seamless.ComputeNormals();
    mesh.normals = PerCorner(seamless.normals, welded);
}

// Gives each triangle three vertices of its own, so that no normal is shared across an edge. The
// arrays are then in corner order, and the new indices simply count up.
MeshData Faceted(const MeshData& mesh) {
    MeshData faceted;
    faceted.positions = PerCorner(mesh.positions, mesh.indices);
    faceted.colors = PerCorner(mesh.colors, mesh.indices);
    faceted.uvs = PerCorner(mesh.uvs, mesh.indices);
    faceted.extras = PerCorner(mesh.extras, mesh.indices);
    for (uint32_t corner = 0; corner < mesh.indices.size(); ++corner) faceted.indices.push_back(corner);
    faceted.ComputeNormals();
    return faceted;
}

}  // namespace vq::art
