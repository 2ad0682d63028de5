#pragma once

#include "kits/animal/states/animal_state.h"

namespace vq {

/// Plunging in, bobbing up, paddling, and wading where the hooves reach the bed. A derived class says where water is.
class SwimState : public AnimalState {
public:
    SpeedModifier speed{4, 110, 1, 5};
    float acceleration = 2;  ///< Share of the missing speed gained or lost per second.
    float draught = 1.15f;   ///< How far below the surface the hooves are shown, in metres.
    float buoyancy = 30;     ///< Metres per second squared for each metre too deep.
    float waterDrag = 7;     ///< Per second.
    float exitDelay = 0.5f;  ///< Seconds before it can end.
    COMPONENT(SwimState, speed, acceleration, draught, buoyancy, waterDrag, exitDelay);

    bool inWater = false;
    bool pivotAboveWater = true;
    Vec3 toSurface{};  ///< From the animal to where it floats.

    /// The world height of the water that is seen at the animal.
    virtual float SurfaceHeight() const = 0;

    AnimalStateId Id() const override { return AnimalStateId::Swim; }
    bool IsOnGround() const override { return wading_; }
    SpeedModifier& Speed() override { return speed; }

    bool Applies() override;
    void Enter() override;
    void Step(float seconds) override;
    void TestExit() override;

protected:
    /// Sets `inWater`: whenever it might start, and whenever it might end.
    virtual void TestWater() = 0;
    /// Sets `pivotAboveWater` and `toSurface`, in every step.
    virtual void MeasurePivotDepth() = 0;

private:
    float age_ = 0;
    float rise_ = 0;  ///< Metres per second.
    bool wading_ = false;
};

}  // namespace vq
