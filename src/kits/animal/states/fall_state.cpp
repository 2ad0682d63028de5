#include "kits/animal/states/fall_state.h"

#include "kits/animal/animal_controller.h"

namespace vq {
namespace {

/// The nose dips by this many degrees for each metre per second of the fall.
constexpr float kDip = 0.8f;
/// Per second.
constexpr float kLeanResponse = 3, kAirDrag = 0.4f;

}  // namespace

bool FallState::Applies() {
    return !Animal().HasFooting();
}

void FallState::Step(float seconds) {
    AnimalController& animal = Animal();
    // What it has bumped into takes away the speed towards itself, so that it slides down cliffs.
    const Vec3 away = Normalize(animal.Rebound());
    Vec3 velocity = animal.inertia / seconds;
    velocity += away * Clamp(-Dot(velocity, away), 0, Length(animal.Rebound()));

    const Vec3 asked = animal.Forward() * (animal.steering.Throttle() * Speed().speed);
    const Vec3 level = Lerp(Flat(velocity), asked, (animal.steering.HasInput() ? airControl : kAirDrag) * seconds);
    const float falling = std::min(gravity * seconds - velocity.y, topSpeed);
    animal.displacement = animal.inertia = (level + kDown * falling) * seconds;

    Turn();
    animal.turn *= turnShare;
    animal.Lean(falling * kDip, 0, kLeanResponse, seconds);
    animal.lift *= 1 - EaseShare(kLeanResponse, seconds);
}

}  // namespace vq
