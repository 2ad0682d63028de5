#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Turns what an animal is asked to do into what its states read.
class Steering {
public:
    /// With raw input it is (side, up, forward), each -1…1. Without, it is a direction in the world.
    Vec3 axis{};
    bool useRawInput = true;
    /// Raw input points a way as the main camera sees it. Otherwise its side turns the animal.
    bool useCameraInput = true;
    bool locked = false;
    RECORD(Steering, useRawInput, useCameraInput, locked);

    /// This step's (turn, up, forward), with forward in the units of `SpeedModifier::vertical`. A state may rewrite
    /// it, and `smoothed` follows.
    Vec3 movement{};
    Vec3 smoothed{};

    /// The level way that it is asked to go, in the world and of unit length or less.
    Vec3 TargetDirection() const { return targetDirection_; }
    /// The share of its speed that it should run at, -1…1. It is less through a sharp turn.
    float Throttle() const { return throttle_; }
    bool HasInput() const { return targetDirection_ != Vec3(0); }

    void Read(const SceneObject& animal, float vertical);
    void Smooth(float turnResponse, float seconds);

private:
    Vec3 FromView(Vec3 stick);

    Vec3 targetDirection_{};
    float throttle_ = 0;
    std::optional<float> viewYaw_;
};

}  // namespace vq
