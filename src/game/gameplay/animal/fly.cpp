/*
 * Flies an animal in two modes and carries momentum from one to the other. In the core phase
 * `StepCore` hands each step to `Glide` while `glidemode` is set, and otherwise applies free
 * movement, `flyinertia` and gravity. `Glide` turns the throttle into pitch, pushes the body along
 * its nose and stores that motion in `flyinertia`, which carries the animal on once the glide is
 * over. `setglide` switches the mode and brings the speeds, the glide input and the on-screen
 * controls into line with it.
 */
#include "game/gameplay/animal/fly.h"

#include "base/log.h"
#include "game/shell/game_manager.h"
#include "game/shell/navigation/navigation_manager.h"
#include "kits/animal/animal_controller.h"
#include "kits/animal/animal_input.h"

namespace vq {
namespace {

constexpr const char* kGlide = "Glide";
/// In metres per second: the glide's full push, and the most that a dive adds to it.
constexpr float kGlidePush = 15, kFastestDive = 5;
constexpr float kRampSeconds = 2;
/// Degrees per second at full input.
constexpr float kPitchRate = 60;
/// A body whose up direction is lower than this is diving as steeply as it may.
constexpr float kNearVertical = 0.15f;
/// Lifts an animal that takes off from the water, in metres per step.
constexpr Vec3 kLeapFromWater{0, 0.05f, 0};

}  // namespace

void Fly::setglide(bool value) {
    if (!InCore() || value == glidemode) return;
    AnimalController& animal = Animal();
    glidemode = value;
    gliding = true;
    now.autoGlide = now.additivePosition = animal.pace.useSprintState = !value;
    now.speed.vertical = flapSpeed;
    now.speed.rotation = value ? 8 : 3;
    animal.steering.useCameraInput = false;
    if (value) {
        currot = 0;
        // This must be set before `GlidePush` is called below. With a smoothed input of 1 the ramp
        // starts one second in, so the push is already 15 * 1 / 2 = 7.5 metres per second, and
        // that much comes off `speed`.
        glidetime = Time::Now() - std::abs(animal.steering.smoothed.z);
        // The ramp's head start takes over that much of the speed, rather than adding to it with a jerk.
        animal.speed = std::max(0.0f, animal.speed - GlidePush());
    } else {
        animal.pace.locked = false;
    }
    ShowOnGlideInput();
    if (animal.isPlayer) NavigationManager::SetActive("updown", !glidemode);
    Log::Error("set glide{}", value ? "True" : "False");
    animal.glideChanged.Raise(value);
}

void Fly::ShowOnGlideInput() {
    if (NamedInput* button = FindInput(kGlide)) button->value = glidemode;
}

void Fly::Initialise(AnimalController& animal) {
    FlightState::Initialise(animal);
    if (!animal.isPlayer) return;
    if (NamedInput* button = FindInput(kGlide)) {
        button->changed.Add(this, [this](bool value) {
            setglide(value);
            // `setglide` returns early outside the core phase, so the button is set back to the
            // mode that really holds.
            ShowOnGlideInput();
        });
    }
    GameGUI::RegisterP(kGlide, {this, &Fly::mglide});
}

void Fly::Enter() {
    FlightState::Enter();
    Animal().steering.useCameraInput = false;
    // Below the water level the leap replaces any momentum left over, and `StepCore` then adds it
    // to the flight.
    if (GameManager::currwaterlevel > Object().Position().y) flyinertia = kLeapFromWater;
}

void Fly::EnterCore() {
    Log::Info("Enter core");
}

void Fly::StepCore(float seconds) {
    if (glidemode) return Glide(seconds);
    if (now.freeMovement) FreeMovementRotator(verticalLimit, bankAngle, seconds / 2);
    Animal().AddInertia(flyinertia, 1);
    GravityPush(seconds);
}

void Fly::Glide(float seconds) {
    AnimalController& animal = Animal();
    const SceneObject& pivot = *animal.bodyPivot;
    const float fy = pivot.Forward().y;
    const float uy = pivot.Up().y;

    float noseUp = -animal.steering.Throttle();
    // An upside-down body is pitched at up to twice the normal rate until it is upright again,
    // whatever the player asks. Near the vertical, only input that steepens the dive is dropped,
    // so the player can still pull out.
    if (uy < 0) {
        noseUp = 2;
    } else if (uy < kNearVertical && noseUp < 0) {
        noseUp = 0;
    }
    smoothpitch = Lerp(smoothpitch, noseUp, 5 * seconds);
    // With a smoothed input of 1 and a step of 0.02 seconds the pitch changes by 1.2 degrees; from
    // 0 it wraps round to 358.8.
    currot = Repeat(currot - kPitchRate * smoothpitch * seconds, 360);
    animal.FreeMovementRotator2(currot, bankAngle, seconds);

    animal.displacement += pivot.Forward() * (GlidePush() * seconds);
    // Taken before `GravityPush2`, so the speed of the dive and the sink do not become momentum.
    flyinertia = animal.displacement;
    animal.steering.movement.z = Lerp(glideSpeed, flapSpeed, fy);
    animal.steering.movement.y = fy;
    GravityPush2(seconds, fy);
}

float Fly::GlidePush() const {
    return kGlidePush * Clamp01(float(Time::Now() - glidetime) / kRampSeconds);
}

// `y` is negative in a dive, so the subtraction adds speed, and more of it the steeper the dive.
// Once the nose is above -0.1 the extra speed fades by 2 metres per second each second: a full 5
// is gone after 2.5 seconds.
void Fly::GravityPush2(float deltaTime, float y) {
    AnimalController& animal = Animal();
    const float scale = animal.ScaleFactor();
    if (y < -0.1f) {
        diveSpeed = Clamp(diveSpeed - 2 * downAcceleration * scale * deltaTime * y, -kFastestDive, kFastestDive);
    } else {
        diveSpeed = MoveTowards(diveSpeed, 0, 2 * deltaTime);
    }
    animal.displacement += animal.bodyPivot->Forward() * (diveSpeed * deltaTime);
    if (gravityDrag > 0) animal.displacement += kDown * (gravityDrag * scale * deltaTime);
}

// Looks one step ahead, so that a descending animal may leave flight just before it goes under. In
// that case the base class's own tests are skipped.
void Fly::TestExit() {
    const float nextHeight = Animal().bodyPivot->Position().y + Animal().displacement.y;
    if (canLand && IsGoingDown() && nextHeight < GameManager::currwaterlevel) return AllowExit();
    FlightState::TestExit();
}

void Fly::Exit() {
    FlightState::Exit();
    setglide(false);
    smoothpitch = 0;
    // `setglide` does nothing if the core phase is already over, so the flag is cleared here as
    // well and the button is redrawn from it.
    glidemode = false;
    ShowOnGlideInput();
    // Hands the glide's momentum to the state that follows.
    Animal().inertia += flyinertia;
    RestoreCameraInput();
}

void Fly::Reset() {
    FlightState::Reset();
    currot = 0;
    flyinertia = {};
    RestoreCameraInput();
}

void Fly::RestoreCameraInput() {
    if (Animal().isPlayer) Animal().steering.useCameraInput = true;
}

}  // namespace vq
