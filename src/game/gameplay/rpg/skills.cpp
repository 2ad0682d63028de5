#include "game/gameplay/rpg/skills.h"

#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "game/gameplay/rpg/hitable.h"

namespace vq {
namespace {

constexpr float kGrabReach = 5;  ///< Half the side of the box in which a body is looked for.

}  // namespace

void GSkill::OnSceneStart() {
    if (lifetime > 0) Destroy(&Object(), lifetime);
}

void GSkill::Drop(SceneObject* g) {
    if (g) g->name = "giv";
}

void SkillFire::OnSceneStart() {
    GSkill::OnSceneStart();
    stime = atime = Time::Now();
}

void SkillFire::OnFrame() {
    const double now = Time::Now();
    if (now - stime > time || now - atime <= damagetime) return;
    atime = now;
    const SceneObject& self = Object();
    for (Collider* collider : Physics::OverlapBox(self.Position(), range, self.Rotation(), layermask)) {
        if (auto* victim = collider->Object().GetComponent<Hitable>())
            victim->Hit((1 + Random::Shared().Value() * 0.5f) * float(multipler), sender.Get());
    }
}

void SkillGrab::OnSceneStart() {
    GSkill::OnSceneStart();
    for (Collider* collider : Physics::OverlapBox(Object().Position(), Vec3(kGrabReach), kIdentity, layermask)) {
        const auto* body = collider->Object().GetComponent<Hitable>();
        if (!body || !body->Dead) continue;
        targ = &collider->Object();
        GameGUI::RegisterP("drop", {this, &SkillGrab::drop});
        return;
    }
}

void SkillGrab::OnFrame() {
    if (!targ) return;
    targ->SetPosition(Object().Position());
    // Carried, it must not gather speed to fall with once it is let go.
    if (auto* body = targ->GetComponent<RigidBody>()) body->velocity = {};
}

void SkillGrab::drop(GUIArguments) {
    // A body that has died does not fall by itself: it is set down on the ground below where it was carried.
    if (targ) {
        if (const auto land = Physics::LandAt(targ->Position())) targ->SetPosition(land->point);
        targ = nullptr;
    }
    Destroy(&Object());
}

}  // namespace vq
