/*
 * Turns the current pose into rows of bone matrices, three to a bind pose, and adds the mesh's
 * submeshes to the draw list with them.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "base/error.h"
#include "engine/render/vertex_layout.h"

namespace vq {

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Grown(boundsMargin).Transformed(Object().LocalToWorld()) : Bounds();
}

void SkinnedMeshRenderer::Collect(const View&, const Bounds& bounds, DrawList& list) {
    const Mat4& model = Object().LocalToWorld();
    const std::vector<Mat4>& bindPoses = mesh->Data().bindPoses;
    VQ_ASSERT(bindPoses.size() <= kMaxBones);
    boneRows_.clear();
    for (size_t i = 0; i < bindPoses.size(); ++i) {
        const SceneObject* bone = i < bones.size() ? bones[i].Get() : nullptr;
        // GLM matrices are indexed by column, so the transpose makes rows[0] to rows[2] the
        // matrix's own rows; the fourth is 0, 0, 0, 1 in an affine matrix.
        const Mat4 rows = glm::transpose(bone ? bone->LocalToWorld() * bindPoses[i] : model);
        boneRows_.insert(boneRows_.end(), {rows[0], rows[1], rows[2]});
    }
    AddSubmeshes({.mesh = mesh.get(), .model = model, .bounds = bounds, .bones = boneRows_}, list);
}

}  // namespace vq
