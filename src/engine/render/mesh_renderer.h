#pragma once

#include "engine/render/renderer.h"

namespace vq {

/// Draws a mesh where its object is.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    COMPONENT(MeshRenderer, mesh);

    Bounds WorldBounds() const override;

private:
    void Collect(const View& view, const Bounds& bounds, DrawList& list) override;
};

}  // namespace vq
