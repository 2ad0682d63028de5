#pragma once

#include "engine/math/smooth_damp.h"

namespace vq {

/// The frame's clock, in seconds. Inside a physics step it tells that step's time.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    /// A slower frame slows the game down rather than making it leap.
    static constexpr float kLongestFrame = 0.2f;

    /// How fast game time runs; 0 stops it, and the physics with it.
    static inline float scale = 1;

    static float Delta() { return inPhysicsStep_ ? kPhysicsStep : delta_; }
    static float UnscaledDelta() { return inPhysicsStep_ && scale > 0 ? kPhysicsStep / scale : unscaledDelta_; }
    static double Now() { return inPhysicsStep_ ? physicsNow_ : now_; }
    static double UnscaledNow() { return unscaledNow_; }
    /// 1 during the first frame.
    static int Frame() { return frame_; }
    /// How far the frame is past the last physics step, as a share of a step.
    static float PhysicsBlend() { return Clamp01(float(now_ - physicsNow_) / kPhysicsStep); }

private:
    friend class Engine;

    static void BeginFrame(float seconds);
    /// Enters the next physics step if the frame owes one, and otherwise returns to the frame's time.
    static bool NextPhysicsStep();

    static inline double now_ = 0, unscaledNow_ = 0, physicsNow_ = 0;
    static inline float delta_ = 0, unscaledDelta_ = 0;
    static inline int frame_ = 0;
    static inline bool inPhysicsStep_ = false;
};

inline float SmoothDamp(float value, float target, float& velocity, float smoothTime) {
    return SmoothDamp(value, target, velocity, smoothTime, Time::Delta());
}
inline Vec3 SmoothDamp(Vec3 value, Vec3 target, Vec3& velocity, float smoothTime) {
    return SmoothDamp(value, target, velocity, smoothTime, Time::Delta());
}
inline float SmoothDampAngle(float degrees, float target, float& velocity, float smoothTime) {
    return SmoothDamp(degrees, degrees + DeltaAngle(degrees, target), velocity, smoothTime);
}

}  // namespace vq
