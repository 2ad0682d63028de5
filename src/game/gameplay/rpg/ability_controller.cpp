/*
 * Each physics step copies the body's velocities into working fields, probes the surroundings,
 * lets one ability change the copies and writes them back. Abilities therefore work on `velocity`
 * and `angular`, since what they set on the body's own velocities is overwritten at the end of the
 * step.
 */
#include "game/gameplay/rpg/ability_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"

namespace vq {
namespace {

constexpr float kGroundReach = 400;  ///< Of the ground ray, and the height when it hits nothing.
constexpr float kObstacleReach = 2;

}  // namespace

void AbilityController::OnEnable() {
    abilities = Object().GetComponents<Ability>();
    rigid = GetComponent<RigidBody>();
    anim = GetComponent<Animator>();
}

void AbilityController::OnPhysicsStep() {
    if (!rigid) return;
    velocity = rigid->velocity;
    angular = rigid->angularVelocity;
    if (anim) {
        tagHash = anim->NextState().tag;
        currentTagHash = anim->CurrentState().tag;
    }
    if (tagHash == kSkillTag || tagHash == kKeepyTag) {
        _blockSet = true;
        return;
    }
    // The block outlasts the entry into a tagged state and ends once the state being played is
    // untagged too. Setting `lGrounded` keeps the first step afterwards from looking like a
    // landing.
    if (_blockSet && currentTagHash != kSkillTag && currentTagHash != kKeepyTag) {
        _blockSet = false;
        lGrounded = true;
    }
    Probe();
    RunAbilities(Time::Delta());
    rigid->velocity = velocity;
    rigid->angularVelocity = angular;
    rigid->useGravity = useGravity;
    // Updated last, so that abilities can compare it with `isGrounded` to notice a landing or a
    // take-off.
    lGrounded = isGrounded;
}

void AbilityController::Probe() {
    SceneObject& self = Object();
    const CastFilter filter{.layers = ground, .except = rigid.Get()};
    height = kGroundReach;
    if (const auto below = Physics::Raycast({self.Position() + kUp, kDown}, kGroundReach, filter)) {
        // The ray starts 1 above the position, so a hit at 1.3 gives a height of 0.3, grounded for
        // a size of 1. Water leaves the height at 400, so a character over it is in the air.
        if (below->collider && below->collider->Object().layer != Layer::Named("Water")) height = below->distance - 1;
        groundNormal = below->normal;
    }
    isGrounded = height < size * 0.5f;
    if (anim) anim->SetFloat("Height", height);

    const auto ahead =
        Physics::Raycast({self.Position() + kUp * (size * 0.25f), self.Forward()}, kObstacleReach, filter);
    isColliding = ahead && ahead->collider;
    // The normal, object and point of the last obstacle are kept; `isColliding` tells whether they
    // are current.
    if (!isColliding) return;
    collideNormal = ahead->normal;
    collideTransform = &ahead->collider->Object();
    collidePos = ahead->point;
}

void AbilityController::RunAbilities(float dt) {
    // When the current ability gives null, all are asked again in the same step, in component
    // order, and the first to answer wins.
    if (currentAbility) currentAbility = currentAbility->OnUpdate(dt);
    if (currentAbility) return;
    for (Ability* ability : abilities) {
        currentAbility = ability->OnUpdate(dt);
        if (currentAbility) return;
    }
}

Ability* AbilityController::Contacts() {
    if (!collideTransform) return nullptr;
    for (Ability* ability : abilities) {
        if (ability->Contact(*collideTransform)) return ability;
    }
    return nullptr;
}

void AbilityController::SetToAnim() {
    if (!anim) return;
    velocity = anim->Velocity();
    angular = anim->AngularVelocity();
}

Vec3 AbilityController::StabilizeAxis(Vec3 axis, Vec3 up) const {
    const float turn = Length(angular);
    // Looks a tenth of a second ahead: at 1 radian per second the axis is turned by about 5.7
    // degrees. This damps the correction as the body swings toward `up`.
    const Vec3 predicted = turn > 0 ? AngleAxis(Degrees(turn) * 0.3f / 3, angular / turn) * axis : axis;
    return Cross(predicted, up) * 9.0f;
}

Vec3 AbilityController::StabilizeUp(Vec3 up) const {
    return StabilizeAxis(Object().Up(), up);
}

}  // namespace vq
