/*
 * Turns the virtual input into a velocity and an angular velocity, which it leaves in the
 * `AbilityController` that it shares with other abilities. Each update first plays landing and
 * falling fades, then smooths the input into `sv` and `sh`, and lastly lets `Walk` or `Fall` fill
 * in the motion, depending on `isGrounded`. The update returns the ability that a contact offers,
 * or itself. `OnEnable` must have found the controller before the first update, which uses it
 * unchecked.
 */
#include "game/gameplay/rpg/move_ability.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/shell/input/cross_input.h"

namespace vq {
namespace {

constexpr float kFade = 0.1f;         ///< Seconds of the cross-fades to "Grounded" and "FallDown".
constexpr float kTurnRate = 5;        ///< Radians per second of yaw per unit of smoothed turn.
constexpr float kAirTurnRate = 5;     ///< The same in the air, per unit of input.
constexpr float kSmoothing = 4;       ///< Share of the way per second that "Forward" and "Turn" follow the input.
constexpr float kAirSteering = 0.5f;  ///< Share per second by which a fall turns toward the facing.

}  // namespace

void MoveAbility::OnEnable() {
    cont = GetComponent<AbilityController>();
    if (!cont) return;
    cont->lGrounded = true;
    cont->isGrounded = true;
}

Ability* MoveAbility::OnUpdate(float dt) {
    lastupdate = Time::Now();
    AbilityController& c = *cont;
    Animator* anim = c.anim.Get();
    if (anim && c.currentTagHash != kKeepyTag) {
        if ((!c.lGrounded || c.isInAir) && c.isGrounded) {
            anim->CrossFade("Grounded", kFade);
            c.isInAir = false;
        } else if (c.lGrounded && !c.isGrounded) {
            anim->CrossFade("FallDown", kFade);
        }
    }
    c.useGravity = true;

    const float V = CrossInput::vertical(), H = CrossInput::horizontal();
    Vec3 wanted{};
    // Without a main camera `wanted` stays zero and the angle comes out as 0, so input then moves
    // the character straight ahead without a turn.
    if (const Camera* camera = Camera::Main()) {
        const SceneObject& view = camera->Object();
        wanted = Normalize(view.Forward()) * V + view.Right() * H;
    }
    const Vec3 local = Object().DirectionToLocal(wanted);
    const float angle = std::atan2(local.x, local.z);
    // The larger axis, not the length, sets the pace: full input on both axes gives 1 rather than
    // 1.41.
    const float m = std::max(std::abs(V), std::abs(H));
    const float t = Clamp01(dt * kSmoothing);
    sv += t * (m - sv);
    // Bounding the angle by the input's size keeps "Turn" within -1 to 1. Input straight back
    // gives an angle of about 3.14, which full input cuts to 1 and half input to 0.5.
    sh += t * (std::clamp(angle, -m, m) - sh);
    if (anim) {
        anim->SetFloat("Forward", sv);
        anim->SetFloat("Turn", sh);
    }

    const Vec3 desired = rootmotion && anim ? anim->Velocity() : Object().Forward() * (sv * walkspeed);
    const bool keepy = c.currentTagHash == kKeepyTag;
    // Only in the state tagged `kKeepyTag` does the wanted velocity set the height. Otherwise the
    // body's own vertical speed is passed on, so that gravity keeps building up.
    const float vertical = keepy ? desired.y : c.rigid->velocity.y;
    if (c.isGrounded) {
        Walk(dt, desired, vertical);
    } else {
        Fall(dt, H, vertical);
    }

    if (c.isColliding) {
        if (Ability* next = c.Contacts()) {
            next->Disabled();
            return next;
        }
    }
    return this;
}

void MoveAbility::Walk(float dt, Vec3 wanted, float vertical) {
    AbilityController& c = *cont;
    const Vec3 spin = c.anim ? c.anim->AngularVelocity() : Vec3{};
    c.angular = spin + Object().Up() * (sh * kTurnRate);
    const float k = Clamp01(smoothspeed * dt);
    const Vec3 v = c.rigid->velocity;
    c.velocity = {v.x + (wanted.x - v.x) * k, vertical, v.z + (wanted.z - v.z) * k};
    c.angular += Stabilize(c.groundNormal);
}

void MoveAbility::Fall(float dt, float horizontalInput, float vertical) {
    AbilityController& c = *cont;
    srh += Clamp01(dt) * (horizontalInput * kAirTurnRate - srh);
    c.angular = c.anim ? c.anim->AngularVelocity() : Vec3{};
    c.angular.y += srh;
    const Vec3 flat = Flat(c.velocity);
    const float s = Length(flat);
    const Vec3 u = Normalize(flat), f = Normalize(Flat(Object().Forward()));
    // The blend of two unit vectors is not normalized again, so steering never adds speed and a
    // sharp turn costs some. Facing at a right angle to the motion, a step of 0.02 seconds leaves
    // about 99% of it.
    const Vec3 heading = u + (f - u) * Clamp01(dt * kAirSteering);
    c.velocity = {heading.x * s, vertical, heading.z * s};
    c.angular += Stabilize(kUp);
}

}  // namespace vq
