/*
 * Steers the garage camera and holds the player's model afloat. The physics step moves the model
 * by its velocities, and the camera follows after the frame, either easing to a pose or orbiting
 * `spos`. `SetCam` chooses between the two through the shared `instance`, and does nothing before
 * the scene has started.
 */
#include "game/economy/garage/starter_cam.h"

#include "game/shell/game_manager.h"
#include "game/shell/input/cross_input.h"
#include "game/shell/utility.h"

namespace vq {
namespace {

constexpr float kOrbitDegreesPerSecond = 80;
constexpr float kSteepestOrbit = 60;

}  // namespace

void StarterCam::OnSceneStart() {
    instance = this;
    // Takes a player who is already there; the event brings later ones.
    playerchanged(GameManager::GetPlayer());
    GameManager::PlayerChanged.Add(this, &StarterCam::playerchanged);
    if (const SceneObject* start = FindObject("startpos")) spos = start->Position();
}

void StarterCam::playerchanged(SceneObject* player) {
    if (!player) return;
    stime = Time::Now() - 3;
    rig = player->GetComponent<RigidBody>();
}

void StarterCam::OnPhysicsStep() {
    if (!rig) return;
    const SceneObject& model = rig->Object();
    // Speed grows with distance: 1 unit off gives 2 units a second, plus a bob of at most 0.15.
    rig->velocity = (spos - model.Position()) * 2.0f + kUp * (0.15f * std::sin(3 * float(Time::Now() - stime)));
    // The cross product turns the model's up axis towards the world's, and is zero once they
    // agree.
    rig->angularVelocity = Cross(model.Up(), kUp) + kRight * (Utility::Noise(float(Time::Now()), 0) * 0.25f);
}

void StarterCam::OnAfterFrame() {
    if (!target) return;
    if (!orbit) {
        Object().SetPosition(SmoothDamp(Object().Position(), target->Position(), damp, 0.3f));
        return Object().LookAt(target->Position() + target->Forward() * 50.0f);
    }
    const float degrees = Time::Delta() * kOrbitDegreesPerSecond;
    x += degrees * CrossInput::GetAxis(CrossInput::Axis::MouseX);
    y = Clamp(y - degrees * CrossInput::GetAxis(CrossInput::Axis::MouseY), 0, kSteepestOrbit);
    const Quat rot = Euler(y, x, 0);
    // Stepping back along the view direction keeps `spos` in the centre.
    Object().SetPose(spos - rot * kForward * distance, rot);
}

void StarterCam::SetCam(std::string_view name) {
    if (!instance) return;
    instance->SetOrbit(name == "Orbit");
    SceneObject* pose = instance->poses->FindChild(name);
    // A name without a pose falls back to "Default".
    instance->target = pose ? pose : instance->poses->FindChild("Default");
}

void StarterCam::SetOrbit(bool on) {
    orbit = on;
    if (!on) return;
    // Starting from the present angles avoids a jump in yaw.
    const Vec3 angles = EulerAngles(Object().Rotation());
    x = angles.y;
    y = angles.x;
}

}  // namespace vq
