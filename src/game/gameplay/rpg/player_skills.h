#pragma once

#include <map>

#include "engine/physics/physics.h"
#include "game/gameplay/rpg/player.h"

namespace vq {

class Animator;
class AbilityController;
class RigidBody;

/// The animator's codes of the skills that have no state of their own.
enum class SkillCode { Jump = 10, Roar = 11, Sleep = 101, Sit = 201 };

/// A character's named skills. A cast plays the skill's animation, picks the enemy most nearly ahead and raises
/// `OnSkill`; the animation's event `attack` then rolls the damage and makes the skill's object at its mount.
///
/// The user casts through the commands "Skill_" + name; companions through `MAttack`.
class PlayerSkills : public Component {
public:
    struct Skill {
        std::string name;       ///< Keys the tables, the stored level "sl" + name and the command.
        int Attack = -1;        ///< The animator's "Skill" code, or -1 to play the state called `name`.
        Vec3 axis = kForward;   ///< Along which the object is launched, in the mount's frame.
        Ref<SceneObject> obj;   ///< The skill's object; none for a skill without one.
        Ref<SceneObject> pos;   ///< Its mount; without one, the bone `bone`.
        std::string bone;       ///< The bone used as mount when `pos` is none.
        bool rigid = false;     ///< The object flies off with the character's speed.
        bool unparent = false;  ///< The object is left where it was made.
        int multipler = 0;      ///< Damage multiplier (sic).
        int rmp = 0;            ///< The magic points that its command costs the user's own character.
        int level = 1;          ///< Loaded from "sl" + name.
        bool place = false;     ///< It gets no command: only `MAttack`, `UseSkill` and `UseRandom` cast it.
        bool AIUsable = true;   ///< In the pool of `UseRandom`.
        RECORD(Skill, name, Attack, axis, obj, pos, bone, rigid, unparent, multipler, rmp, level, place, AIUsable);
    };

    LayerMask enemy;  ///< Whom its skills aim at.
    std::vector<Skill> skills;
    bool wskill = false;           ///< Blocks casting.
    Ref<SceneObject> specialtarg;  ///< Aimed at when no enemy is near.
    COMPONENT(PlayerSkills, enemy, skills, wskill, specialtarg);

    std::map<int, Skill*> skillcode;  ///< Skills with an `Attack` code, by it.
    std::vector<Skill*> aiskills;
    TextMap<Skill*> skillsx;  ///< The first skill of each name.
    Ref<RigidBody> rigid;
    Ref<Animator> anim;
    Ref<Player> player;
    Ref<AbilityController> ability;
    std::string lskill;     ///< The skill cast last, which `attack` makes.
    Ref<SceneObject> targ;  ///< Aimed at by the last cast.
    /// With the `Attack` code of each skill cast.
    Event<int> OnSkill;

    /// Registers the command "Skill_" + name of each skill without `place`.
    void RegisterEvents();
    void MAttack(int index);
    /// Aims only at living characters.
    void MAttack(SkillCode code);
    void MAttack(Skill& s);
    void UseSkill(const std::string& name);
    void UseRandom();
    void VisualSkill(int code);
    /// The animation's event: makes the object of the skill cast last.
    void attack();
    SceneObject* GetBone(std::string_view bone) const;
    OPERATIONS(UseSkill, UseRandom, VisualSkill, attack);

private:
    void OnCreate() override;

    void CastByCommand(const Skill& s);
    bool MayCast() const;
    bool InSkillAnimation() const;
    /// Picks `targ`, and gives the number of candidates.
    size_t ChooseTarget(bool onlyLiving);
    void Cast(Skill& s, bool onlyLiving);
};

}  // namespace vq
