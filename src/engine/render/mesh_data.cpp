/*
 * Measures and completes plain geometry arrays. Submeshes and normals are derived from the indices
 * present at the call, so triangles must be added first.
 */
#include "engine/render/mesh_data.h"

namespace vq {

Submesh MeshData::SubmeshAt(int index) const {
    return submeshes.empty() ? Submesh{0, static_cast<uint32_t>(indices.size())} : submeshes.at(index);
}

Bounds MeshData::ComputeBounds() const {
    Bounds bounds;
    for (const Vec3& position : positions) bounds.Enclose(position);
    return bounds;
}

void MeshData::EndSubmesh() {
    // Starts where the last one ended: after 6 indices the first is {0, 6}, and 3 more make the
    // next {6, 3}.
    const uint32_t first = submeshes.empty() ? 0 : submeshes.back().firstIndex + submeshes.back().indexCount;
    submeshes.push_back({first, static_cast<uint32_t>(indices.size()) - first});
}

void MeshData::ComputeNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& first = positions[indices[i]];
        // Left unnormalised, because its length is twice the triangle's area and so gives the
        // weighting.
        const Vec3 normal = glm::cross(positions[indices[i + 1]] - first, positions[indices[i + 2]] - first);
        for (size_t corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += normal;
    }
    // Tiny triangles have tiny cross products, which the usual threshold of normalising would take for zero.
    for (Vec3& normal : normals) {
        const float length = glm::length(normal);
        // Vertices without a triangle, and sums that cancel out, have no direction of their own.
        normal = length > 0 ? normal / length : kUp;
    }
}

void MeshData::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    extras.clear();
    boneIndices.clear();
    boneWeights.clear();
    indices.clear();
    submeshes.clear();
    bindPoses.clear();
}

}  // namespace vq
