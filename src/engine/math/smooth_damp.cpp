/*
 * Evaluates the spring's closed-form solution instead of adding up forces, so a long step stays
 * stable. The scalar form runs the vector form along x.
 */
#include "engine/math/smooth_damp.h"

namespace vq {

Vec3 SmoothDamp(Vec3 value, Vec3 target, Vec3& velocity, float smoothTime, float seconds, float maxSpeed) {
    if (seconds <= 0) return value;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * seconds);
    // Speed is limited by shortening the offset: the spring then aims at `value - offset`, a point
    // nearer than `target`.
    const Vec3 offset = ClampLength(value - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + stiffness * offset) * seconds;
    const Vec3 next = value - offset + (offset + drift) * decay;
    // Positive once `next` lies beyond `target`; stopping there prevents overshoot.
    if (Dot(target - value, next - target) > 0) {
        velocity = Vec3(0);
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return next;
}

float SmoothDamp(float value, float target, float& velocity, float smoothTime, float seconds, float maxSpeed) {
    Vec3 along = kRight * velocity;
    const float next = SmoothDamp(kRight * value, kRight * target, along, smoothTime, seconds, maxSpeed).x;
    velocity = along.x;
    return next;
}

}  // namespace vq
