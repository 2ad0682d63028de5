#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/property_block.h"
#include "engine/render/render_target.h"
#include "engine/render/view.h"

namespace vq {

struct QualityLevel;

/// The sun's view of the ground just ahead of a camera. One map is enough for a chase camera, and every further one
/// would draw the casters again.
class ShadowMap {
public:
    /// Aims the map and returns the view for which to collect casters.
    View Aim(const View& cameraView, Vec3 cameraForward, Vec3 sunDirection, const QualityLevel& quality);
    void Render(const DrawList& casters);

    /// What `include/shadow.glsl` needs; null for a draw that lies outside the map.
    const PropertyBlock* PropertiesWithin(const Bounds& bounds) const {
        return bounds.IsEmpty() || frustum_.Intersects(bounds) ? &properties_ : nullptr;
    }

private:
    std::unique_ptr<RenderTarget> target_;
    Mat4 view_{1};
    Mat4 projection_{1};
    Frustum frustum_;
    PropertyBlock properties_;
};

}  // namespace vq
