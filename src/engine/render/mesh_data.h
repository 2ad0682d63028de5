#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace vq {

/// A run of a mesh's indices that is drawn with one material.
struct Submesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

enum class Topology { Triangles, Lines };

/// Geometry as plain arrays. Each vertex array is empty or as long as `positions`.
///
/// A triangle a, b, c faces the side from which it looks clockwise: its normal is cross(b - a, c - a).
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  ///< Straight up when empty.
    std::vector<Color> colors;  ///< White when empty.
    std::vector<Vec2> uvs;      ///< (0, 0) is a texture's bottom left corner.
    std::vector<Vec4> extras;   ///< Free for a shader's own use; x is the lit shader's share of the wind.
    std::vector<std::array<uint8_t, 4>> boneIndices;
    std::vector<Vec4> boneWeights;  ///< Each sums to 1.

    std::vector<uint32_t> indices;
    std::vector<Submesh> submeshes;  ///< Empty stands for one submesh of all indices.
    Topology topology = Topology::Triangles;

    std::vector<Mat4> bindPoses;  ///< Per bone, from the mesh's space to the bone's at rest.

    uint32_t VertexCount() const { return static_cast<uint32_t>(positions.size()); }
    int SubmeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
    Submesh SubmeshAt(int index) const;
    Bounds ComputeBounds() const;

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// The corners go clockwise as seen from the front.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
    /// Makes a submesh of the indices added since the last one.
    void EndSubmesh();

    /// Gives each vertex the area-weighted normal of the triangles that share it.
    void ComputeNormals();

    /// Empties the arrays but keeps their memory, for geometry that is rebuilt every frame.
    void Clear();
};

}  // namespace vq
