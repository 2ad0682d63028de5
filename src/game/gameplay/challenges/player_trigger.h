#pragma once

#include "engine/physics/collider.h"

namespace vq {

/// Passes on what enters the trigger beside it, if it is the local player. Checkpoints relay through it, and are
/// switched off while their course is not being run.
class PlayerTrigger : public Component {
public:
    SceneEvent<Collider*> onEnter;  ///< With the player's entering collider.
    COMPONENT(PlayerTrigger, onEnter);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vq
