#pragma once

#include "engine/math/vector.h"

namespace vq {

/// One step of `seconds` of a critically damped spring, which nears `target` in about `smoothTime` and never
/// overshoots. `velocity` is its state. engine/scene/time.h has forms that take the current step's time.
Vec3 SmoothDamp(Vec3 value, Vec3 target, Vec3& velocity, float smoothTime, float seconds, float maxSpeed = kInfinity);
float SmoothDamp(float value, float target, float& velocity, float smoothTime, float seconds,
                 float maxSpeed = kInfinity);

}  // namespace vq
