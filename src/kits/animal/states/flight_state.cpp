/*
 * Flies an animal through a timed take-off and then a core phase whose movement a derived class
 * completes in `StepCore`. `Step` first sets the displacement from speed and leftover inertia, and
 * adds the climb and the lift over water last. `Enter` takes a hold on the state, which the
 * landing test or the input gives up. `climb_` takes over the vertical inertia on entry and hands
 * it back on exit.
 */
#include "kits/animal/states/flight_state.h"

#include "kits/animal/animal_controller.h"
#include "kits/animal/animal_input.h"
#include "kits/animal/states/swim_state.h"

namespace vq {
namespace {

/// Per second.
constexpr float kLeapResponse = 10, kClimbResponse = 3, kLeanResponse = 10, kDriftFade = 2;
/// Up or down input counts from here.
constexpr float kDeliberate = 0.1f;
/// It lands from this near the ground, in metres.
constexpr float kLandingHeight = 0.15f;
constexpr float kFastestDive = 5;
/// The share of its way back to the clearance over water that it makes up in a step.
constexpr float kWaterLift = 0.1f;

}  // namespace

// The base's test would always refuse, because `Applies` is false here: flight starts on request,
// not by itself.
bool FlightState::CanActivate() {
    return !IsActive() && IsEnabled() && !Animal().steering.locked && !Animal().Body().isKinematic;
}

bool FlightState::HoldsWingsOut() const {
    // With values of 1 and 2 the wings count as held out above 1.5, halfway through the smoothed
    // change.
    return inCore_ && Animal().steering.smoothed.z > (flapSpeed + glideSpeed) / 2.0f;
}

NamedInput* FlightState::FindInput(std::string_view name) const {
    auto* source = GetComponent<AnimalInput>();
    return source ? source->Find(name) : nullptr;
}

void FlightState::Initialise(AnimalController& animal) {
    AnimalState::Initialise(animal);
    NamedInput* button = FindInput(input);
    if (!button) return;
    button->changed.Add(this, [this](bool on) {
        ActivateByInput(on);
        // A start can be refused, so the button is set back to what really happened.
        ShowOnInput(IsActive() && IsHolding());
    });
}

void FlightState::ShowOnInput(bool flying) {
    if (NamedInput* button = FindInput(input)) button->value = flying;
}

void FlightState::Enter() {
    Hold();
    ShowOnInput(true);
    now = manner;
    climb_ = TakeUpInertia();
}

void FlightState::Step(float seconds) {
    AnimalController& animal = Animal();
    age_ += seconds;
    if (!inCore_ && age_ >= takeOffTime) {
        inCore_ = true;
        EnterCore();
    }

    // Without drive the targets for speed and climb are both 0, so what is left of them fades.
    const float drive = now.additivePosition ? 1 : 0;
    const float up = animal.steering.movement.y * drive;
    Accelerate(Clamp01(animal.steering.Throttle()) * drive, acceleration, acceleration, seconds);
    Turn();
    // This assigns the displacement, so whatever adds to it must come afterwards.
    animal.displacement = animal.Forward() * (animal.speed * seconds);
    animal.AddInertia(animal.inertia, kDriftFade);
    animal.lift *= 1 - EaseShare(kClimbResponse, seconds);

    if (inCore_) {
        AutoGlide(seconds);
        StepCore(seconds);
        climb_ = Lerp(climb_, up * climbSpeed, EaseShare(kClimbResponse, seconds));
    } else {
        FreeMovementRotator(verticalLimit, bankAngle, seconds);
        climb_ = Lerp(climb_, takeOffSpeed, EaseShare(kLeapResponse, seconds));
    }
    animal.displacement.y += climb_ * seconds;
    // A sink that was not asked for, with the wings driving, does not count, and water still holds
    // the animal up.
    goingDown_ = inCore_ && animal.displacement.y < 0 && (up < -kDeliberate || !now.additivePosition);
    if (!goingDown_) AvoidWater();
}

void FlightState::AutoGlide(float seconds) {
    if (!now.autoGlide) return;
    const Steering& steering = Animal().steering;
    const bool cruising = steering.Throttle() > 0.9f && steering.movement.y < kDeliberate && !Animal().pace.sprint;
    // With 3 and 1.5 seconds the cycle lasts 4.5, and the last 1.5 are a glide. Climbing,
    // sprinting or easing off starts it again with beating.
    beatTime_ = cruising ? Repeat(beatTime_ + seconds, beatAndRest.x + beatAndRest.y) : 0;
    gliding = beatTime_ > beatAndRest.x;
    now.speed.vertical = gliding ? glideSpeed : flapSpeed;
}

void FlightState::FreeMovementRotator(float limit, float bank, float seconds) {
    AnimalController& animal = Animal();
    // A hovering animal rises and turns nearly upright.
    const float underWay = Lerp(0.3f, 1, animal.speed / now.speed.speed);
    // At a hover the factor is 0.3, so full climb input and a limit of 25 degrees pitch the body
    // by 7.5.
    const Vec3 movement = animal.steering.smoothed * underWay;
    animal.Lean(-limit * movement.y, -bank * movement.x, kLeanResponse, seconds);
}

void FlightState::GravityPush(float seconds) {
    AnimalController& animal = Animal();
    const bool diving = animal.steering.movement.y < -kDeliberate && animal.steering.Throttle() > 0;
    // At 4 metres per second squared a dive needs 1.25 seconds to reach its full 5, and as long to
    // lose it.
    diveSpeed = MoveTowards(diveSpeed, diving ? kFastestDive : 0, downAcceleration * seconds);
    animal.displacement += animal.bodyPivot->Forward() * (diveSpeed * seconds);
}

void FlightState::AvoidWater() {
    const auto* swim = GetComponent<SwimState>();
    if (!swim) return;
    const float toClearance = swim->SurfaceHeight() + waterClearance - Object().Position().y;
    // This is a lower bound on the vertical movement. At 0.1 metres above the water, with a
    // clearance of 0.6, the animal rises at least 0.05 in the step; from higher up, it limits the
    // sink to a tenth of the height left.
    Animal().displacement.y = std::max(Animal().displacement.y, toClearance * kWaterLift);
}

void FlightState::TestExit() {
    const AnimalController& animal = Animal();
    const Footing& footing = animal.footing;
    const bool touching = footing.Clearance() + animal.displacement.y < kLandingHeight;
    const bool climbing = animal.steering.movement.y > kDeliberate;
    // Take-off begins near the ground, so without the test for the core phase it could end at
    // once.
    if (canLand && inCore_ && touching && !climbing && !footing.IsTooSteep(footing.SurfaceNormal())) AllowExit();
}

void FlightState::Exit() {
    ShowOnInput(false);
    // Back from metres per second to a distance per step, the reverse of `TakeUpInertia`, so that
    // a fall continues the climb or sink.
    Animal().inertia.y += climb_ * Time::kPhysicsStep;
    Animal().pace.useSprintState = true;
}

void FlightState::Reset() {
    AnimalState::Reset();
    // `Exit` still needs `climb_`, so it has to run before this.
    age_ = beatTime_ = climb_ = diveSpeed = 0;
    inCore_ = goingDown_ = gliding = false;
}

}  // namespace vq
