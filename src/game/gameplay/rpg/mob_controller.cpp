/*
 * Moves a creature by writing its rigid body's velocity and its object's rotation. The routine
 * `Wander` draws a speed and a facing for each leg, `OnFrame` turns toward that facing or toward
 * the target, and `OnPhysicsStep` runs along the forward axis or strikes. They share `target`,
 * `speed` and `dir`: while `target` is set, `Wander` draws no legs. The inherited `SetTarget` sets
 * the target, and `OnPhysicsStep` clears it.
 */
#include "game/gameplay/rpg/mob_controller.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "game/shell/assets/asset_manager.h"

namespace vq {
namespace {

constexpr float kPressDown = 2;     ///< Units per second added downward at each step.
constexpr float kChaseBonus = 10;   ///< Added to the character's speed while chasing.
constexpr float kGiveUpChase = 75;  ///< A target this far away is let go.
constexpr float kGiveUpNear = 70;   ///< The same within reach (it matters only for a `range` beyond it).
constexpr float kMostClimb = 10;    ///< A target this much higher or lower is let go.
constexpr double kStrikeEvery = 2;  ///< Seconds.
constexpr float kRestChance = 0.4f;

}  // namespace

void MobController::OnEnable() {
    SetMoving(true);
}

void MobController::OnSceneStart() {
    anim = GetComponent<Animator>();
    rigid = GetComponent<RigidBody>();
    startpos = Object().Position();
    StartRoutine(Wander());
    player->deadtrigger.Add(this, [this](Hitable&) {
        if (deadsfx) AssetManager::PlayClip(deadsfx, Object().Position(), 1);
    });
}

void MobController::SetMoving(bool moving) {
    if (anim) anim->SetBool("isMoving", moving);
}

void MobController::SetSpeed(float value) {
    if (anim) anim->SetFloat("Speed", value);
}

Routine MobController::Wander() {
    Random& random = Random::Shared();
    while (!IsDead()) {
        if (!target) {
            SetMoving(true);
            SetSpeed(0);
            speed = float(random.Range(player->speed + 5, player->speed + 10));
            turnspeed = random.Range(0.7f, 1.3f);
            togo = startpos + Vec3(random.Range(-range, range), 0, random.Range(-range, range));
            // The goal gives only a heading. Nothing tests for arrival, so a leg lasts as long as
            // the wait below.
            direction = Normalize(togo - Object().Position()) * speed;
            dir = LookRotation(direction);
        }
        co_await Seconds(float(random.Range(2, 15)));
        if (random.Value() > 1 - kRestChance && !target) {
            speed = 0;
            SetMoving(false);
            co_await Seconds(float(random.Range(5, 10)));
        }
    }
}

void MobController::OnFrame() {
    if (IsDead()) return;
    float rate = Time::Delta() * turnspeed;
    if (target) {
        dir = LookRotation(Flat(target->Object().Position() - Object().Position()));
        rate *= 3;
    }
    // At 0.02 seconds per frame and a `turnspeed` of 1, the blend covers 2% of the remaining turn,
    // or 6% in a chase.
    Object().SetRotation(Nlerp(Object().Rotation(), dir, rate));
}

void MobController::OnPhysicsStep() {
    if (IsDead() || !rigid) return;
    const float fall = rigid->velocity.y - kPressDown;
    const auto run = [&](float pace) {
        const Vec3 ahead = Flat(Object().Forward()) * pace;
        rigid->velocity = {ahead.x, fall, ahead.z};
    };
    if (!target) return run(speed);
    if (target->Dead) {
        target = nullptr;
        return;
    }
    const Vec3 toTarget = target->Object().Position() - Object().Position();
    const float distance = Length(toTarget);
    if (distance >= range) {
        speed = float(player->speed) + kChaseBonus;
        run(speed);
        SetMoving(true);
        SetSpeed(1);
        if (distance > kGiveUpChase) target = nullptr;
        return;
    }
    // A height gap above 10 also puts the distance above 10, so with the default `range` the
    // branch above has already returned. The height test matters only for a larger `range`.
    if (distance > kGiveUpNear || std::abs(toTarget.y) > kMostClimb) {
        target = nullptr;
        return;
    }
    run(0);
    SetMoving(false);
    // `timelattack` starts at -1, so the first strike needs a game time above 1 second: at 1.5 the
    // difference is 2.5.
    if (Time::Now() - timelattack <= kStrikeEvery) return;
    if (anim) anim->SetTrigger("Attack");
    if (attacksound) AssetManager::PlayClip(attacksound, Object().Position(), 1);
    timelattack = Time::Now();
    target->Hit(float(player->attack), &Object());
    // After a kill the next step drops the dead target, and later steps run at `speed`. The 0
    // keeps the creature standing until `Wander` draws another leg.
    if (!target || target->HP <= 0) speed = 0;
}

}  // namespace vq
