#include "kits/animal/states/swim_state.h"

#include "kits/animal/animal_controller.h"

namespace vq {
namespace {

/// In degrees: the nose held up while swimming, and the roll into the hardest turn.
constexpr float kNoseUp = -8, kBank = 8;
/// Per second.
constexpr float kLeanResponse = 4;
/// The hooves find the bed within the first of these and lose it beyond the second, in metres.
constexpr float kFindsBed = 0.1f, kLosesBed = 0.3f;
constexpr float kMostLift = 0.5f;

}  // namespace

bool SwimState::Applies() {
    TestWater();
    return inWater;
}

void SwimState::Enter() {
    Hold();
    age_ = 0;
    wading_ = Animal().footing.Clearance() < kLosesBed;
    rise_ = TakeUpInertia();
}

void SwimState::Step(float seconds) {
    AnimalController& animal = Animal();
    age_ += seconds;
    MeasurePivotDepth();
    Accelerate(Clamp01(animal.steering.Throttle()), acceleration, acceleration, seconds);
    Turn();
    animal.displacement = animal.Forward() * (animal.speed * seconds);
    animal.AddInertia(animal.inertia, waterDrag);

    const float clearance = animal.footing.Clearance();
    rise_ += (buoyancy * toSurface.y - waterDrag * rise_) * seconds;
    if (clearance <= 0) rise_ = std::max(rise_, 0.0f);
    animal.displacement.y = std::max(rise_ * seconds, -clearance);

    // Where it floats is the derived class's rule. The body is shown at its draught all the same, or on the bed.
    const float afloat = Object().Position().y + std::max(toSurface.y, -clearance);
    const float lift = Clamp(SurfaceHeight() - draught * animal.ScaleFactor() - afloat, -clearance, kMostLift);
    wading_ = pivotAboveWater && clearance + lift < (wading_ ? kLosesBed : kFindsBed);
    animal.lift = Lerp(animal.lift, lift, EaseShare(kLeanResponse, seconds));
    animal.Lean(wading_ ? animal.footing.Pitch() : kNoseUp, -kBank * animal.steering.smoothed.x, kLeanResponse,
                seconds);
}

void SwimState::TestExit() {
    if (age_ >= exitDelay && !Applies()) AllowExit();
}

}  // namespace vq
