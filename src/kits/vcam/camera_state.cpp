/*
 * Blends two shots, and turns a damping time into the share of a lag to make up in one step.
 */
#include "kits/vcam/camera_state.h"

namespace vq {

CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
    const Vec3 from = EulerAngles(a.Rotation());
    const Vec3 to = EulerAngles(b.Rotation());
    // Both shots' corrections go into the raw pose here, so the blend carries none of its own.
    CameraState between{
        .rawPosition = Lerp(a.Position(), b.Position(), t),
        .rawRotation = Euler(LerpAngle(from.x, to.x, t), LerpAngle(from.y, to.y, t), LerpAngle(from.z, to.z, t)),
        .lens = b.lens};
    between.lens.fieldOfView = Lerp(a.lens.fieldOfView, b.lens.fieldOfView, t);
    between.lens.nearPlane = Lerp(a.lens.nearPlane, b.lens.nearPlane, t);
    between.lens.farPlane = Lerp(a.lens.farPlane, b.lens.farPlane, t);
    return between;
}

float CatchUpShare(float damping, float seconds) {
    // e to the power -4.605 is about 0.01, the part of the lag left after `damping` seconds.
    constexpr float kLogOfHundred = 4.605f;
    return damping > 0 ? EaseShare(kLogOfHundred / damping, seconds) : 1;
}

}  // namespace vq
