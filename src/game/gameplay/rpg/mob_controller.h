#pragma once

#include "engine/audio/audio_clip.h"
#include "game/gameplay/rpg/player_controller.h"

namespace vq {

class Animator;
class RigidBody;

/// A creature: it wanders around where it started and rests now and then, and once a character has drawn it, turns,
/// runs at it and strikes every 2 seconds while within reach. It moves its rigid body directly.
class MobController : public PlayerController {
public:
    float range = 10;  ///< Of its wandering, and its striking distance.
    std::shared_ptr<AudioClip> attacksound;
    std::shared_ptr<AudioClip> deadsfx;
    COMPONENT(MobController, range, attacksound, deadsfx);

    Ref<Animator> anim;
    Ref<RigidBody> rigid;
    float speed = 0;      ///< Of the run, in units per second.
    float turnspeed = 1;  ///< Redrawn for each leg of its wandering.
    Vec3 startpos{};
    Vec3 togo{};
    Vec3 direction{};
    Quat dir = kIdentity;     ///< The facing that it turns toward.
    double timelattack = -1;  ///< Game time of its last strike.

private:
    void OnEnable() override;
    void OnSceneStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Routine Wander();
    void SetMoving(bool moving);
    void SetSpeed(float value);
    bool IsDead() const { return player->Dead; }
};

}  // namespace vq
