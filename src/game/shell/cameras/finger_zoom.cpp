/*
 * Sets up a pinch gesture, then polls it each frame and raises the new zoom value only when there
 * is a reading.
 */
#include "game/shell/cameras/finger_zoom.h"

#include "base/log.h"
#include "game/shell/input/orbit_helper.h"

namespace vq {

void FingerZoom::OnEnable() {
    ScaleGesture.zoomSpeed = ZoomSpeed;
    ScaleGesture.threshold = ZoomThresholdUnits;
}

void FingerZoom::OnSceneStart() {
    if (!OrbitHelper::instance) return;
    ScaleGesture.passThrough = &OrbitHelper::instance->Object();
    Log::Info("add {}", ScaleGesture.passThrough->name);
}

void FingerZoom::OnFrame() {
    const std::optional<float> parting = ScaleGesture.Read();
    if (!parting) return;
    // Scaled by frame time: a reading of 2 over 0.02 s lowers the value by 0.04.
    zoomSpeed = Clamp(zoomSpeed - *parting * Time::Delta(), clamp.x, clamp.y);
    onZoom.Raise(zoomSpeed);
}

}  // namespace vq
