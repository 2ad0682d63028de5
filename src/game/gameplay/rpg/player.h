#pragma once

#include "base/ordered_map.h"
#include "engine/scene/layers.h"
#include "game/gameplay/rpg/hitable.h"
#include "game/shell/registry/game_gui.h"

namespace vq {

class MateController;

/// A character of the role-playing layer: the user's own, a creature or a companion. It has a level, experience and
/// four stats, moves itself along its forward axis, strikes, draws enemies to it and offers companions to tame.
///
/// Only the user's own (`ui`, set by `RegisterEvents`) keeps its progress in the plain stored preferences.
class Player : public Hitable {
public:
    /// Experience that each level asks for: a character of level L levels up beyond L × this.
    static constexpr int kExperiencePerLevel = 148;

    float v = 0;  ///< Forward input, from its controller.
    float h = 0;  ///< Turn input.
    int level = 1;
    int speed = 1;   ///< Creatures run at this plus 5 to 10.
    int attack = 0;  ///< A creature's damage per strike.
    /// The user's: gathered toward the next level. Any other's: the base of what killing it is worth.
    int experience = 0;
    float MPRegenerate = 5;                  ///< Per second.
    std::vector<std::string> attractlayers;  ///< Layers whose objects it takes as enemies.
    COMPONENT(Player, v, h, level, speed, attack, experience, MPRegenerate, attractlayers);

    LayerMask attracktlayer;
    std::vector<Ref<MateController>> mates;  ///< Bound companions, at most two.
    /// Stored under their own names: "hp", "mp", "agility" and "defance" (sic).
    TextMap<int> stats{{"hp", 1}, {"mp", 1}, {"agility", 1}, {"defance", 1}};
    bool ui = false;  ///< It is the user's own.
    Ref<SceneObject> btnmate;
    Ref<MateController> tomate;  ///< The companion on offer.

    /// Makes this the user's own: loads its progress and registers the command "mate".
    virtual void RegisterEvents();
    /// Derives the maxima, regeneration and speed from level and stats.
    void UpdateStats();
    /// Only the user's own gains any; beyond the threshold it levels up once.
    void AddExperience(int e);
    /// Once a second: creatures within 30 units on `attracktlayer` take it as their target, and an untamed companion
    /// within 10 units is offered on the button "btnmate".
    void AttracktEnemy();
    /// A short melee strike along its forward axis, or, missing there, at a creature within the same reach beside it.
    void Attack();
    /// What `Attack` would strike; null for nothing.
    Hitable* StrikeTarget() const;
    /// The command "mate": tames the companion on offer.
    void mate(GUIArguments);
    /// In the shape of the registry's value getters.
    GUIValue GetHP() const { return HP; }
    GUIValue GetMP() const { return MP; }
    GUIValue GetEXP() const { return float(experience); }

    void Hit(float val, SceneObject* attacker) override;
    OPERATIONS(Attack);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDead(SceneObject* attacker) override;
    /// The transform-based move: 5 units per second forward and 60 degrees per second of turn, per unit of input.
    virtual void Move();
    /// Called as a level-up begins.
    virtual void levelup() {}

private:
    void LevelUp();
};

}  // namespace vq
