#pragma once

#include "engine/render/renderer.h"

namespace vq {

/// Draws a mesh that follows bones, which are scene objects in the order of the mesh's bind poses.
///
/// It is culled by the mesh's box at rest, around its own object, so that object must travel with the bones.
class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<Ref<SceneObject>> bones;  ///< A missing one leaves its vertices at rest.
    Ref<SceneObject> rootBone;
    float boundsMargin = 1;  ///< How far any pose reaches beyond the box at rest.
    COMPONENT(SkinnedMeshRenderer, mesh, bones, rootBone, boundsMargin);

    Bounds WorldBounds() const override;

protected:
    void Collect(const View& view, const Bounds& bounds, DrawList& list) override;

private:
    std::vector<Vec4> boneRows_;
};

}  // namespace vq
