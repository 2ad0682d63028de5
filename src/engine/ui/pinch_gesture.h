#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vq {

/// Recognises two fingers that move apart or together, and the mouse wheel, unless they are on a widget.
class PinchGesture {
public:
    float zoomSpeed = 1;
    float threshold = 0;  ///< How far the fingers move before it begins, in sevenths of the screen's height.
    /// A widget through which it still works.
    Ref<SceneObject> passThrough;

    /// Call it once a frame. While a pinch goes on it gives how fast the fingers part: `zoomSpeed` for one screen's
    /// height per second.
    std::optional<float> Read();

private:
    bool IsFree(Vec2 pixel) const;

    bool touching_ = false;
    bool blocked_ = false;
    bool executing_ = false;
    float travel_ = 0;
};

}  // namespace vq
