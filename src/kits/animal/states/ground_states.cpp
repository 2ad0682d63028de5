#include "kits/animal/states/ground_states.h"

#include "kits/animal/animal_controller.h"

namespace vq {
namespace {

/// The share of the way to the ground that is made up in one step. Less than all of it smooths kerbs and creases.
constexpr float kGroundPull = 0.6f;
/// The most that it rises or drops on the ground: this much for each metre that it goes, plus so many metres a second.
constexpr float kSteepestStride = 0.8f, kSettlingSpeed = 4;
/// Per second: how soon hooves kill a skid, and how soon the body follows the ground.
constexpr float kGrip = 5, kLeanResponse = 9;
/// At a wall met head on: the turn away in degrees per second, and the loss of speed per second.
constexpr float kSwerve = 160, kWallBraking = 6;
/// The speed at which a turn leans the body fully, in metres per second.
constexpr float kGallop = 12;
/// Keeps the arithmetic finite on a sheer face.
constexpr float kLeastUpness = 0.3f;

}  // namespace

bool LocomotionState::Applies() {
    const AnimalController& animal = Animal();
    return animal.HasFooting() && (animal.steering.HasInput() || animal.speed != 0);
}

bool IdleState::Applies() {
    return Animal().HasFooting();
}

void LocomotionState::Step(float seconds) {
    AnimalController& animal = Animal();
    const bool free = !animal.modes.HoldsAnimal();
    Accelerate(free ? animal.steering.Throttle() : 0, acceleration, braking, seconds);
    animal.speed = std::max(animal.speed, -backingSpeed);
    if (free) Turn();

    // The speed is measured along the slope, which keeps the hooves from slipping on it.
    animal.displacement = Flat(Normalize(AlongGround(animal.Forward()))) * (animal.speed * seconds);
    animal.inertia.y = 0;
    animal.AddInertia(animal.inertia, kGrip);
    AvoidWalls(seconds);
    SlideOffSteepGround(seconds);
    FollowGround(seconds);
    LeanWithGround(seconds);
}

Vec3 LocomotionState::AlongGround(Vec3 level) const {
    const Vec3 normal = Animal().footing.SurfaceNormal();
    return {level.x, -Dot(Flat(level), normal) / std::max(normal.y, kLeastUpness), level.z};
}

void LocomotionState::FollowGround(float seconds) {
    AnimalController& animal = Animal();
    const float rise = AlongGround(animal.displacement).y - animal.footing.Clearance() * kGroundPull;
    // Ground that drops away faster than this is leapt from, and not clung to.
    const float most = Length(animal.displacement) * kSteepestStride + kSettlingSpeed * seconds;
    animal.displacement.y = Clamp(rise, -most, most);
}

void LocomotionState::AvoidWalls(float seconds) {
    AnimalController& animal = Animal();
    if (animal.speed <= 0) return;
    const auto wall = Physics::Raycast({Object().PointToWorld(kUp * kneeHeight), AlongGround(animal.Forward())},
                                       noseReach * animal.ScaleFactor() + animal.speed * seconds,
                                       {.layers = animal.footing.layers, .except = &animal.Body()});
    if (!wall || !animal.footing.IsTooSteep(wall->normal)) return;

    const Vec3 away = Normalize(Flat(wall->normal));
    const float headOn = Clamp01(-Dot(animal.Forward(), away));
    const Vec3 along = ProjectOnPlane(animal.displacement, away);
    if (Dot(animal.displacement, away) < 0) animal.displacement = along;
    animal.speed *= 1 - EaseShare(kWallBraking * headOn * headOn, seconds);
    animal.turn += Sign(SignedAngle(animal.Forward(), away, kUp)) * kSwerve * headOn * Clamp01(animal.speed);
}

void LocomotionState::SlideOffSteepGround(float seconds) {
    AnimalController& animal = Animal();
    const Vec3 normal = animal.footing.SurfaceNormal();
    if (!animal.footing.IsTooSteep(normal)) return;
    const Vec3 downhill = Normalize(Flat(normal));
    animal.displacement -= downhill * std::min(0.0f, Dot(animal.displacement, downhill));
    animal.inertia += downhill * (Length(Physics::kGravity) * seconds * seconds);
}

void LocomotionState::LeanWithGround(float seconds) {
    AnimalController& animal = Animal();
    const Footing& footing = animal.footing;
    const float follow = footing.orientToGround ? 1 : 0;
    const float sideSlope = -Degrees(std::asin(Clamp(Dot(footing.SurfaceNormal(), Object().Right()), -1, 1)));
    const float intoTurn = -turnLean * animal.steering.smoothed.x * Clamp01(animal.speed / kGallop);
    animal.Lean(footing.Pitch() * follow, sideSlope * slopeLean * follow + intoTurn, kLeanResponse, seconds);

    // Pitching about the middle of the body would sink the hooves into the slope by this much.
    const float legs = animal.bodyPivot->LocalPosition().y - animal.lift;
    const float sunk = legs * (1 / std::cos(Radians(footing.Pitch() * follow)) - 1);
    animal.lift = Lerp(animal.lift, sunk, EaseShare(kLeanResponse, seconds));
}

}  // namespace vq
