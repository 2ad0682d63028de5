#pragma once

#include "engine/scene/component.h"

namespace vq {

class Animator;
class Player;

/// Shows the animator how its `Player` is being moved by hand: "Forward" and "Turn" follow the character's inputs,
/// eased so that gaits blend.
class StrideAnimation : public Component {
public:
    float smoothing = 6;  ///< Share of the way per second.
    COMPONENT(StrideAnimation, smoothing);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Player> player_;
    Ref<Animator> animator_;
    float forward_ = 0;
    float turn_ = 0;
};

}  // namespace vq
