#pragma once

#include "engine/physics/physics.h"
#include "game/shell/registry/game_gui.h"

namespace vq {

class Hitable;

/// What a skill makes: it knows its caster, its target and its damage base.
class GSkill : public Component {
public:
    LayerMask layermask;  ///< Whom it damages.
    float lifetime = 0;   ///< Seconds after which the object goes; 0 keeps it.
    COMPONENT(GSkill, layermask, lifetime);

    Ref<SceneObject> sender;  ///< The caster's body.
    Ref<SceneObject> target;
    int multipler = 0;  ///< Damage base (sic).

    /// Renames `g` "giv".
    static void Drop(SceneObject* g);
    OPERATIONS(Drop);

protected:
    void OnSceneStart() override;
};

/// Fire that burns whatever is in a box in front of it, in ticks, for a while.
class SkillFire : public GSkill {
public:
    float damagetime = 0.3f;  ///< Seconds between ticks.
    float time = 1;           ///< Seconds for which it burns.
    Vec3 range{4, 4, 10};     ///< Half extents of the box, which turns with the object.
    COMPONENT(SkillFire, damagetime, time, range);

    double stime = 0;  ///< When it started.
    double atime = 0;  ///< When it last burnt.

private:
    void OnSceneStart() override;
    void OnFrame() override;
};

/// Picks up a defeated body near it and carries it until the command "drop".
class SkillGrab : public GSkill {
public:
    COMPONENT(SkillGrab);

    Ref<SceneObject> targ;  ///< The body being carried.

    /// The command "drop": sets the body down on the ground below it.
    void drop(GUIArguments);

private:
    void OnSceneStart() override;
    void OnFrame() override;
};

}  // namespace vq
