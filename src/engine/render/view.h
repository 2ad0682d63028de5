#pragma once

#include "engine/math/bounds.h"

namespace vq {

class Camera;

/// What renderers are asked to draw for: a camera's picture, or the shadows within it.
struct View {
    Frustum frustum;
    Vec3 eye{0};  ///< The camera's position, for shadows too, so that both choose the same detail.
    /// Share of the screen's height that one metre takes from one metre away, times the quality's LOD bias.
    float detail = 1;
    bool orthographic = false;
    bool forShadows = false;
    const Camera* camera = nullptr;  ///< Null for a portrait.

    /// Share of the screen's height that a thing of `size` takes at `position`, with the LOD bias.
    float ScreenHeightOf(Vec3 position, float size) const {
        return size * detail / (orthographic ? 1 : std::max(Distance(position, eye), 1e-4f));
    }
};

}  // namespace vq
