#include "kits/animal/steering.h"

#include "engine/render/camera.h"

namespace vq {
namespace {

constexpr float kDeadZone = 0.05f;
/// A target this many degrees off asks for the hardest turn.
constexpr float kFullTurnAngle = 45;
/// Between these angles the animal slows to `kTurningThrottle`, and so wheels round rather than swinging wide.
constexpr float kSlowingFrom = 50, kSlowingTo = 140;
constexpr float kTurningThrottle = 0.2f;
/// A stick pulled further back than this asks to turn about.
constexpr float kPulledBack = -0.3f;
/// Per second.
constexpr float kResponse = 4;

}  // namespace

void Steering::Read(const SceneObject& animal, float vertical) {
    const Vec3 asked = locked || !IsFinite(axis) ? Vec3(0) : axis;
    const Vec3 level = Length(Flat(asked)) > kDeadZone ? Flat(asked) : Vec3(0);
    float turn;
    if (useRawInput && !useCameraInput) {
        turn = Clamp(level.x, -1, 1);
        throttle_ = Clamp(level.z, -1, 1);
        targetDirection_ = animal.DirectionToWorld(ClampLength(level, 1));
    } else {
        targetDirection_ = ClampLength(useRawInput ? FromView(level) : level, 1);
        const float angle = SignedAngle(animal.Forward(), targetDirection_, kUp);
        turn = Clamp(angle / kFullTurnAngle, -1, 1);
        throttle_ = Length(targetDirection_) *
                    Lerp(1, kTurningThrottle, InverseLerp(kSlowingFrom, kSlowingTo, std::abs(angle)));
    }
    movement = {turn, Clamp(asked.y, -1, 1), throttle_ * vertical};
}

void Steering::Smooth(float turnResponse, float seconds) {
    smoothed.x = Lerp(smoothed.x, movement.x, EaseShare(turnResponse, seconds));
    smoothed.y = Lerp(smoothed.y, movement.y, EaseShare(kResponse, seconds));
    smoothed.z = Lerp(smoothed.z, movement.z, EaseShare(kResponse, seconds));
}

Vec3 Steering::FromView(Vec3 stick) {
    // A chase camera swings round behind an animal that turns towards it. Were the view not held for as long as the
    // stick is pulled back, the two would chase each other in circles.
    if (const Camera* camera = Camera::Main(); camera && (!viewYaw_ || Normalize(stick).z > kPulledBack)) {
        viewYaw_ = EulerAngles(camera->Object().Rotation()).y;
    }
    return AngleAxis(viewYaw_.value_or(0), kUp) * stick;
}

}  // namespace vq
