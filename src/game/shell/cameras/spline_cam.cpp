/*
 * Trails the player's animal in physics steps, and scales the lens and the camera shake with its
 * speed. OnEnable and the player announcement both lead to playewrchange, which must find an
 * animal before OnPhysicsStep does anything.
 */
#include "game/shell/cameras/spline_cam.h"

#include "game/shell/game_manager.h"
#include "kits/vcam/camera_impulse.h"
#include "kits/vcam/virtual_camera.h"

namespace vq {
namespace {

constexpr float kTrailingSeconds = 0.1f;
constexpr float kTrailingEase = 0.9f;
constexpr float kTurnRate = 5;

}  // namespace

void SplineCam::OnCreate() {
    child = &Object().Child(0);
    camera_ = &child->Require<VirtualCamera>();
    noise_ = &child->Require<CameraNoise>();
}

void SplineCam::OnEnable() {
    Listen(GameManager::PlayerChanged, &SplineCam::playewrchange);
    // A rig that is switched on at the top of its course has missed the announcement.
    playewrchange(GameManager::GetPlayer());
}

void SplineCam::playewrchange(SceneObject* player) {
    if (!player) return;
    // Replaced even by null, so a player without this controller stops the rig.
    r = player->GetComponent<AnimalController>();
    if (!r) return;
    child->SetLocalPosition(offset);
    camera_->lookAt = camera_->follow = player;
    if (!player->GetComponent<CollisionImpulseSource>()) {
        player->AddComponent<CollisionImpulseSource>().signal = noise_->profile;
    }
    playerspeed = 0.05f;
}

void SplineCam::OnPhysicsStep() {
    if (!r) return;
    const SplinePath& course = Spline->Path();
    const float speed = r->HorizontalSpeed();
    const float ahead = course.NearestParameter(Object().Position() + r->Body().velocity);
    const Quat facing = LookRotation(Normalize(course.TangentAt(ahead) + r->Forward()), course.UpAt(ahead));

    // At a steady 10 m/s the distance settles at 1 m.
    fspeed = SmoothDamp(fspeed, speed * kTrailingSeconds, fspeed_s, kTrailingEase);
    const Vec3 animal = r->Object().Position();
    // Keeps the rig on the line from the animal to the rig's last place, so it swings in behind as
    // the animal turns.
    Object().SetPose(animal - Normalize(animal - Object().Position()) * fspeed,
                     Slerp(Object().Rotation(), facing, Time::Delta() * kTurnRate));

    camera_->lens.fieldOfView = 45 + 2 * speed;
    // Shake starts to grow above 20 m/s: at 30 it adds 0.5 to the frequency gain.
    noise_->frequencyGain = noiseadd + Clamp(speed * playerspeed - 1, 0, 7);
    noise_->amplitudeGain = noise_->frequencyGain / 10;
}

}  // namespace vq
