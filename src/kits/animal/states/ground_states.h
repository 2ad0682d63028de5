#pragma once

#include "kits/animal/states/animal_state.h"

namespace vq {

/// Walking to sprinting: follows the ground, leans with it and into turns, and swerves along what it cannot climb.
class LocomotionState : public AnimalState {
public:
    float acceleration = 1.6f;  ///< Share of the missing speed gained per second.
    float braking = 3.5f;
    float backingSpeed = 1.2f;  ///< Metres per second.
    float turnLean = 14;        ///< Degrees, in the hardest turn at a gallop.
    float slopeLean = 0.5f;     ///< The share of a sideways slope that the body follows.
    float kneeHeight = 0.7f;    ///< What is lower is stepped onto.
    float noseReach = 1.4f;     ///< How far ahead of the animal's middle a wall stops it.
    COMPONENT(LocomotionState, acceleration, braking, backingSpeed, turnLean, slopeLean, kneeHeight, noseReach);

    AnimalStateId Id() const override { return AnimalStateId::Locomotion; }
    bool IsOnGround() const override { return true; }
    bool Applies() override;
    void Enter() override { TakeUpInertia(); }
    void Step(float seconds) override;

private:
    Vec3 AlongGround(Vec3 level) const;
    void AvoidWalls(float seconds);
    void SlideOffSteepGround(float seconds);
    void FollowGround(float seconds);
    void LeanWithGround(float seconds);
};

/// Standing. It keeps to the ground just as the `LocomotionState` beside it does.
class IdleState : public AnimalState {
public:
    COMPONENT(IdleState);

    AnimalStateId Id() const override { return AnimalStateId::Idle; }
    bool IsOnGround() const override { return true; }
    bool Applies() override;
    void Enter() override { TakeUpInertia(); }
    void Step(float seconds) override { Require<LocomotionState>().Step(seconds); }
};

}  // namespace vq
