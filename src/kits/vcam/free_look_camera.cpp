/*
 * Carries the camera round its follow target, with height, radius and aim offset on parabolas
 * through three settings. Only the centre is damped, so the axes act at once; without a target the
 * base class does the placing.
 */
#include "kits/vcam/free_look_camera.h"

namespace vq {
namespace {

/// The parabola through the three values, at `t` from 0 to 1.
template <class T>
T Through(T bottom, T middle, T top, float t) {
    // Runs from -1 to 1: -1 gives `bottom`, 0 `middle` and 1 `top`.
    const float s = 2 * Clamp01(t) - 1;
    return middle + (top - bottom) * (s / 2) + (top + bottom - 2.0f * middle) * (s * s / 2);
}

}  // namespace

void FreeLookCamera::Place(CameraState& state, float seconds) {
    if (!follow) return VirtualCamera::Place(state, seconds);
    center_ = Lerp(center_, follow->Position(), CatchUpShare(damping, seconds));
    const float height = Through(bottom.height, middle.height, top.height, verticalAxis);
    const float radius = Through(bottom.radius, middle.radius, top.radius, verticalAxis);
    state.rawRotation = Euler(0, horizontalAxis, 0);
    state.rawPosition = center_ + state.rawRotation * Vec3(0, height, -radius);
}

Composer FreeLookCamera::ActiveComposer() const {
    // Damping and lag limit come whole from one setting, the middle one from 0.25 to 0.75; only
    // the offset is blended.
    Composer nearest = (verticalAxis < 0.25f ? bottom : verticalAxis > 0.75f ? top : middle).composer;
    nearest.offset = Through(bottom.composer.offset, middle.composer.offset, top.composer.offset, verticalAxis);
    return nearest;
}

}  // namespace vq
