/*
 * Steers a pet in the physics step: it works out a goal beside the owner, then eases towards it
 * and feeds the same movement to the animator. A hovering pet heads straight for the goal; a
 * walking one heads for the ground under it, or climbs to its seat when there is none. `OnGround`
 * remembers which of the two a walking pet was doing.
 */
#include "game/world/ambience/pet.h"

#include "engine/physics/physics.h"
#include "game/shell/game_manager.h"
#include "game/shell/utility.h"

namespace vq {
namespace {

/// Its easing lags by this many seconds, so it aims as far ahead.
constexpr float kLag = 0.2f;

}  // namespace

// The default owner is looked up before the pet leaves the tree, since afterwards the pet would be
// its own root. Root motion is turned off because `Follow` and `ClimbOn` set the pose themselves.
void Pet::OnSceneStart() {
    if (!target) target = &Object().Root();
    rb = target->GetInParents<RigidBody>();
    animator = &Require<Animator>();
    animator->applyRootMotion = false;
    // On a model that is only on show it stays in its place.
    if (!rb) return SetEnabled(false);
    Object().SetParent(nullptr);
}

void Pet::OnPhysicsStep() {
    if (!target || !rb) return Destroy(&Object());
    // The side is chosen from where the pet would be after `kLag` seconds at the owner's velocity,
    // so it keeps to the side it is already on.
    const int side = target->PointToLocal(Object().Position() + rb->velocity * kLag).x >= 0 ? 1 : -1;
    const Vec3 goal = Goal(side);
    if (!isGrounded) return Follow(goal, side);
    const auto hit = Physics::Raycast({goal, kDown}, 2);
    // Ground at or under the water line counts as no ground, so a walking pet does not go below
    // the surface.
    if (!hit || hit->point.y <= GameManager::currwaterlevel) return ClimbOn();
    animator->SetBool("Grounded", OnGround = true);
    Follow(hit->point, side);
}

Vec3 Pet::Goal(int side) const {
    const auto now = float(Time::Now());
    // Different rates and second coordinates keep the three axes from moving together. Each noise
    // value is about -0.5 to 0.5, so `noisescale` 1 shifts the goal by up to about half a unit per
    // axis.
    const Vec3 wobble(Utility::Noise(now * 0.2f, 1), Utility::Noise(now * 0.25f, 10), Utility::Noise(now * 0.2f, 100));
    return target->Position() + target->Right() * float(side) + offset + Flat(rb->velocity) * kLag +
           wobble * noisescale;
}

void Pet::Follow(Vec3 goal, int side) {
    const Vec3 way = goal - Object().Position(), local = Object().DirectionToLocal(way);
    // With `movescale` 0.5, a pet 1 m behind gets 0.5, and from 4 m on it gets the cap of 2.
    const float haste = std::min(Length(way) * movescale, 2.0f);
    _movement =
        Lerp(_movement, Vec3(Clamp(std::atan2(local.x, local.z) * haste, -1, 1), way.y, haste), 4 * Time::Delta());
    animator->SetFloat("Horizontal", _movement.x);
    animator->SetFloat("UpDown", _movement.y);
    animator->SetFloat("Vertical", _movement.z);
    Object().SetPose(
        SmoothDamp(Object().Position(), goal, velocity, kLag),
        Nlerp(Object().Rotation(), LookRotation(way * 2.0f + target->Forward(), target->Up()), 3 * Time::Delta()));
    if (std::exchange(lside, side) != side) animator->SetTrigger(side == 1 ? NameId("DodgeR") : NameId("DodgeL"));
}

void Pet::ClimbOn() {
    // The first step without ground fires the triggers and restarts the timer; later steps go on
    // with the same climb.
    if (std::exchange(OnGround, false)) {
        animator->SetTrigger("DodgeR");
        animator->SetBool("Grounded", false);
        attachanim = 0;
    }
    attachanim += Time::Delta();
    // The timer is also the blend weight, so the pet reaches its seat within about a second.
    Object().SetPose(Lerp(Object().Position(), attachPos->Position(), attachanim), attachPos->Rotation());
}

}  // namespace vq
