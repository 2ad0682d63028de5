/*
 * Casts a character's skills in two stages. A cast, by command or through `MAttack`, stores the
 * name in `lskill`, starts the animation, picks `targ` and raises `OnSkill`. Later the animation's
 * event calls `attack`, which reads `lskill` and `targ` to make the skill's object, so both must
 * be set by then. `OnCreate` builds the lookup tables and registers the commands, and all of them
 * point into `skills`.
 */
#include "game/gameplay/rpg/player_skills.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/device/preferences.h"
#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "game/gameplay/rpg/ability_controller.h"
#include "game/gameplay/rpg/player_controller.h"
#include "game/gameplay/rpg/skills.h"

namespace vq {
namespace {

constexpr float kAimReach = 10;       ///< Radius in which enemies are candidates.
constexpr float kFadeToSkill = 0.1f;  ///< Seconds.
constexpr float kNoAngle = 1000;      ///< Larger than any angle.

}  // namespace

void PlayerSkills::OnCreate() {
    rigid = GetInParents<RigidBody>();
    anim = GetComponent<Animator>();
    player = GetInParents<Player>();
    ability = GetComponent<AbilityController>();
    for (Skill& s : skills) {
        if (skillsx.Contains(s.name)) continue;
        s.level = Preferences::Plain().GetInt("sl" + s.name, 1);
        if (!s.pos && anim && !s.bone.empty()) s.pos = anim->FindBone(s.bone);
        // The tables hold pointers to the elements of `skills`, and the commands hold references.
        // Adding or removing elements after this can leave them dangling.
        skillsx[s.name] = &s;
        if (s.AIUsable) aiskills.push_back(&s);
        // The last skill with a given code takes the entry, whereas `skillsx` keeps the first of
        // each name.
        if (s.Attack != -1) skillcode[s.Attack] = &s;
    }
    // A grab registers "drop" only when it begins, after the buttons have taken their entries.
    if (!GameGUI::GetVal2("drop")) GameGUI::RegisterP("drop", {});
    RegisterEvents();
}

void PlayerSkills::RegisterEvents() {
    // Each command casts its own record, so of two skills with one name the later one owns it.
    for (Skill& s : skills) {
        if (s.place) continue;
        Log::Error("register skill Skill_{}", s.name);
        GameGUI::RegisterP("Skill_" + s.name, {this, [this, &s](GUIArguments) { CastByCommand(s); }});
    }
}

bool PlayerSkills::MayCast() const {
    return !wskill && (!ability || ability->canUseSkill);
}

bool PlayerSkills::InSkillAnimation() const {
    // The state being blended into is tested, so a skill counts as playing while its transition is
    // still under way.
    return anim && anim->NextState().tag == kSkillTag;
}

void PlayerSkills::CastByCommand(const Skill& s) {
    if (!MayCast()) return;
    if (ability && (ability->currentTagHash == kSkillTag || ability->currentTagHash == kKeepyTag)) return;
    // The user's magic pays for it, as its bar promises; a companion's commands cost nothing.
    if (player && player->ui && s.rmp > 0) {
        // Payment comes after all the refusals, so a refused cast costs nothing. Having exactly
        // the price is enough: 30 of 30 casts and leaves 0.
        if (player->MP < float(s.rmp)) return;
        player->MP -= float(s.rmp);
    }
    lskill = s.name;
    if (anim) {
        if (s.Attack == -1) {
            anim->CrossFade(s.name, kFadeToSkill);
        } else {
            anim->SetTrigger("Attack");
            anim->SetInt("Skill", s.Attack);
        }
    }
    // The log call also does the aiming: `ChooseTarget` sets `targ` as it counts. Without this
    // line `attack` would use the target of an earlier cast.
    Log::Info("countt skill{}", ChooseTarget(false));
    OnSkill.Raise(s.Attack);
}

void PlayerSkills::MAttack(int index) {
    if (index >= 0 && size_t(index) < skills.size()) Cast(skills[index], false);
}

void PlayerSkills::MAttack(SkillCode code) {
    if (const auto found = skillcode.find(int(code)); found != skillcode.end()) Cast(*found->second, true);
}

void PlayerSkills::MAttack(Skill& s) {
    Cast(s, false);
}

void PlayerSkills::Cast(Skill& s, bool onlyLiving) {
    if (InSkillAnimation() || !MayCast()) return;
    lskill = s.name;
    if (anim) {
        anim->SetTrigger("Attack");
        anim->SetInt("Skill", s.Attack);
    }
    // As in `CastByCommand`, the argument picks `targ`, and it does so before the listeners of
    // `OnSkill` run.
    Log::Info("countt{}", ChooseTarget(onlyLiving));
    OnSkill.Raise(s.Attack);
}

void PlayerSkills::UseSkill(const std::string& name) {
    if (InSkillAnimation() || wskill) return;
    if (Skill* const* found = skillsx.Find(name)) MAttack(**found);
}

void PlayerSkills::UseRandom() {
    // The pool is tested first, so there is something to pick. `Cast` may still refuse the skill
    // picked.
    if (!aiskills.empty()) MAttack(*Random::Shared().Pick(aiskills));
}

void PlayerSkills::VisualSkill(int code) {
    if (!anim) return;
    // Only the animation is started: `lskill` and `targ` keep the values of the last cast, and
    // `OnSkill` is not raised.
    anim->SetTrigger("Attack");
    anim->SetInt("Skill", code);
}

size_t PlayerSkills::ChooseTarget(bool onlyLiving) {
    const SceneObject& self = player ? player->Object() : Object();
    std::vector<Collider*> candidates = Physics::OverlapSphere(self.Position(), kAimReach, enemy);
    if (onlyLiving) {
        std::erase_if(candidates, [](const Collider* collider) {
            const auto* controller = collider->Object().GetComponent<PlayerController>();
            return !controller || !controller->player || controller->player->Dead;
        });
    }
    float best = kNoAngle;
    // The fallback stands only when there are no candidates. Any angle is below `kNoAngle`, so a
    // lone enemy right behind, at 180 degrees, is still chosen; of two at 20 and 50 degrees the
    // first wins.
    targ = specialtarg;
    for (Collider* candidate : candidates) {
        const float angle = Angle(self.Forward(), candidate->Object().Position() - self.Position());
        if (angle < best) {
            best = angle;
            targ = &candidate->Object();
        }
    }
    return candidates.size();
}

void PlayerSkills::attack() {
    // Casting may have been blocked since the cast began, so it is tested again when the event
    // arrives.
    if (ability && !ability->canUseSkill) return;
    Skill* const* found = skillsx.Find(lskill);
    if (!found || !(*found)->obj) return;
    const Skill& s = **found;
    const float base = float(s.level) * 1.5f;
    // A level of 2 with a `multipler` of 10 gives a base of 3 and a roll from 13 to 18. Half of
    // it, cut to a whole number, goes to the skill's object: 6 to 9.
    const float roll = Random::Shared().Range(base + float(s.multipler), base + float(s.multipler) * 1.5f);

    SceneObject& made = Instantiate(*s.obj);
    if (auto* skill = made.GetComponent<GSkill>()) {
        skill->sender = rigid ? &rigid->Object() : &Object();
        skill->target = targ;
        skill->multipler = int(roll * 0.5f);
    }
    if (s.pos) {
        made.SetParent(s.pos.Get(), Keep::LocalPose);
        made.SetLocalPose({}, kIdentity);
        // The rotation is set in world space after parenting, so that the object faces along
        // `axis` as the mount is turned at this moment.
        made.SetRotation(LookRotation(s.pos->DirectionToWorld(s.axis)));
        made.SetLocalScale(Vec3(1));
    } else {
        made.SetPosition((player ? player->Object() : Object()).Position());
    }
    if (s.rigid) {
        // It is detached before the launch, so that it no longer follows the mount. Its speed is
        // the carrier's current one, which is 0 for a character standing still or without a rigid
        // body.
        made.SetParent(nullptr);
        if (auto* body = made.GetInChildren<RigidBody>())
            body->velocity = made.Forward() * (rigid ? Length(rigid->velocity) : 0.0f);
    }
    if (s.unparent) made.SetParent(nullptr);
}

SceneObject* PlayerSkills::GetBone(std::string_view bone) const {
    return anim ? anim->FindBone(bone) : nullptr;
}

}  // namespace vq
