#pragma once

#include "engine/render/renderer.h"

namespace vq {

/// Draws a ribbon through points, turned towards the camera: ropes, beams, trails. Unlit unless given a material.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;  ///< Otherwise the points are in the object's space.
    float width = 0.1f;
    COMPONENT(LineRenderer, points, worldSpace, width);

    Bounds WorldBounds() const override;

private:
    void Collect(const View& view, const Bounds& bounds, DrawList& list) override;
    const std::shared_ptr<Material>& DefaultMaterial() const override;
    Vec3 WorldPoint(size_t index) const;

    Mesh ribbon_;
};

}  // namespace vq
