#pragma once

#include "game/gameplay/rpg/player_controller.h"

namespace vq {

class PlayerSkills;

/// A companion. Untamed it waits on the layer "Mate" to be offered; tamed it follows the user 3 units to the right,
/// and turns on whoever strikes the user, casting one of its first three skills every half second within reach.
///
/// Its choice is stored under "mate" + its object's name, which must be unique.
class MateController : public PlayerController {
public:
    int mdist = 3;      ///< Distance that it keeps, when following and when striking.
    bool idle = false;  ///< It waits at `targ` until the user first moves forward.
    Vec3 targ{};
    COMPONENT(MateController, mdist, idle, targ);

    Ref<Player> mate;  ///< The user's character, once bound.
    Ref<PlayerSkills> skills;
    bool didmate = false;  ///< Tamed.
    Ref<Hitable> enemy;    ///< Whoever last struck the user.
    double lattack = 0;    ///< Game time of its last cast.

    /// Tames it, when the user's level is at least its own.
    void makemate();
    /// Binds it to the user's character.
    void mmate();

private:
    void OnSceneStart() override;
    void OnFrame() override;

    /// Once it is tamed, the line that asks the player to tame it goes.
    void HideHint() const;
    /// Runs toward a point in the world, and stops within `mdist`.
    void Steer(Vec3 point);
};

}  // namespace vq
