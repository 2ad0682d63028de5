/*
 * Submits a mesh under its object's matrix, so moving the object leaves the mesh's data and cached
 * box untouched.
 */
#include "engine/render/mesh_renderer.h"

namespace vq {

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(Object().LocalToWorld()) : Bounds();
}

void MeshRenderer::Collect(const View&, const Bounds& bounds, DrawList& list) {
    AddSubmeshes({.mesh = mesh.get(), .model = Object().LocalToWorld(), .bounds = bounds}, list);
}

}  // namespace vq
