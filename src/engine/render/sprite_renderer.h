#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace vq {

/// Draws a sprite in the world, centred on its object and visible from both sides.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    COMPONENT(SpriteRenderer, sprite);

    Bounds WorldBounds() const override;

private:
    void Collect(const View& view, const Bounds& bounds, DrawList& list) override;
    const std::shared_ptr<Material>& DefaultMaterial() const override;
    Mat4 Placement() const;
};

}  // namespace vq
