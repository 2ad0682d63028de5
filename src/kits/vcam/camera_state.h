#pragma once

#include "base/fields.h"
#include "engine/math/rotation.h"

namespace vq {

struct Lens {
    float fieldOfView = 60;  ///< Degrees, bottom to top.
    float nearPlane = 0.3f;
    float farPlane = 3000;
    float aspect = 16.0f / 9;  ///< Width over height; follows the real camera's.
    RECORD(Lens, fieldOfView, nearPlane, farPlane);
};

/// The steps in which a virtual camera works out its shot, in their order.
enum class CameraStage { Body, Aim, Noise, Finish };

/// A shot. The raw pose is what the camera wants; corrections are what obstacles and shaking make of it.
struct CameraState {
    Vec3 rawPosition{};
    Quat rawRotation = kIdentity;
    Vec3 positionCorrection{};            ///< In the world.
    Quat rotationCorrection = kIdentity;  ///< In the camera's own frame.
    Lens lens;

    Vec3 Position() const { return rawPosition + positionCorrection; }
    Quat Rotation() const { return rawRotation * rotationCorrection; }
};

/// The shot `t` of the way from `a` to `b`. The horizon does not tip on the way.
CameraState Lerp(const CameraState& a, const CameraState& b, float t);

/// The share of its lag that a camera makes up in `seconds`, if it needs `damping` seconds for 99 % of it.
float CatchUpShare(float damping, float seconds);

}  // namespace vq
