#pragma once

#include "game/gameplay/rpg/player.h"

namespace vq {

/// Decides where the `Player` on its object goes, and whom it chases.
class PlayerController : public Component {
public:
    COMPONENT(PlayerController);

    Ref<Player> player;  ///< On the same object.
    Ref<Player> target;  ///< Being chased.

    /// Takes `pl` only when it has no live target.
    virtual void SetTarget(Player* pl);

protected:
    void OnCreate() override;
};

/// The user's own character: the virtual input steers it, and once a second it draws enemies and offers companions.
class BasicPlayerController : public PlayerController {
public:
    COMPONENT(BasicPlayerController);

    /// The user's character: the last one registered.
    static inline Ref<Player> pl;

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// A simple enemy that walks to random points and follows a close target for a while. It deals no damage.
class BasicEnemyController : public PlayerController {
public:
    float range = 30;       ///< Of its walks around its start.
    float attackrange = 5;  ///< Beyond this it lets its target go.
    COMPONENT(BasicEnemyController, range, attackrange);

    Vec3 startpos{};
    Vec3 togo{};  ///< Where it is walking to.

private:
    void OnSceneStart() override;
    void OnFrame() override;
    Routine Wander();
};

}  // namespace vq
