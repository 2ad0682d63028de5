#pragma once

#include "kits/animal/states/animal_state.h"

namespace vq {

/// Off the ground without wings at work. It can be steered a little, which also works it out of a cleft.
class FallState : public AnimalState {
public:
    float gravity = 18;      ///< Metres per second squared. The true figure feels like floating.
    float topSpeed = 35;     ///< Metres per second.
    float airControl = 1;    ///< Share of the way to the asked velocity per second.
    float turnShare = 0.5f;  ///< Of its turning on the ground.
    COMPONENT(FallState, gravity, topSpeed, airControl, turnShare);

    AnimalStateId Id() const override { return AnimalStateId::Fall; }
    bool Applies() override;
    void Step(float seconds) override;
};

}  // namespace vq
