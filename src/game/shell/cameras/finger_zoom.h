#pragma once

#include "engine/ui/pinch_gesture.h"

namespace vq {

/// Turns a pinch or the wheel, also over the orbit area, into a zoom value for the scene to bind.
class FingerZoom : public Component {
public:
    float ZoomSpeed = 3;
    float ZoomThresholdUnits = 0.15f;
    Vec2 clamp{};  ///< The least and the greatest value.
    SceneEvent<float> onZoom;
    COMPONENT(FingerZoom, ZoomSpeed, ZoomThresholdUnits, clamp, onZoom);

    PinchGesture ScaleGesture;
    float zoomSpeed = 1;  ///< The zoom value, which falls as the fingers part.

private:
    void OnEnable() override;
    void OnSceneStart() override;
    void OnFrame() override;
};

}  // namespace vq
