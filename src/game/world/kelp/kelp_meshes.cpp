/*
 * Builds the tube and the leaf from one kind of grid: Sheet walks the rows from the bottom, makes
 * normals and triangles, and leaves position and uv to each builder's callback.
 */
#include "game/world/kelp/kelp_meshes.h"

namespace vq {
namespace {

/// `place(mesh, row, across, around)` adds a vertex's position and uv; `across` runs from 0 to 1 along a row.
template <class Place>
std::shared_ptr<Mesh> Sheet(int rows, int columns, Place place) {
    MeshData mesh;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Reaches 1 at the last column, so a tube's first and last columns meet in one place
            // with uvs of their own. It takes two columns or more, or this divides by zero.
            const float across = float(column) / float(columns - 1);
            mesh.normals.emplace_back(std::sin(2 * kPi * across), 0, std::cos(2 * kPi * across));
            place(mesh, row, across, mesh.normals.back());
            // Faces join a row to the one below and a column to the next: 3 rows of 8 columns give
            // 2 * 7 * 2 = 28 triangles.
            if (row == 0 || column == columns - 1) continue;
            const uint32_t above = row * columns + column, below = above - columns;
            mesh.AddTriangle(below, below + 1, above);
            mesh.AddTriangle(above, below + 1, above + 1);
        }
    }
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace

std::shared_ptr<Mesh> BuildTentacleMesh(int rings, int segments) {
    return Sheet(rings, segments, [&](MeshData& mesh, int ring, float across, Vec3 around) {
        mesh.positions.emplace_back(around.x, ring, around.z);
        mesh.uvs.emplace_back(ring == rings - 1 ? 0.1f * across : across, float(ring) / float(rings));
    });
}

std::shared_ptr<Mesh> BuildLeaveMesh(int rows, int columns, const Curve& shape) {
    return Sheet(rows, columns, [&](MeshData& mesh, int row, float across, Vec3) {
        const float along = float(row) / float(rows), x = (across - 0.5f) * shape.Evaluate(along);
        mesh.positions.emplace_back(x, row, 0);
        // Taking u from x trims the picture to the leaf instead of squeezing it: a width of 0.5
        // shows u from 0.25 to 0.75.
        mesh.uvs.emplace_back(x + 0.5f, along);
    });
}

}  // namespace vq
