/*
 * Places the rig after each frame's updates, in the manner that `type` selects: the root follows
 * the target or drifts past it, and the first child holds the view's offset from that root. A new
 * player and the switch command both lead to SetCam, which sets the type and the offset together.
 * Drift, eased up direction and orbit angles carry over from frame to frame.
 */
#include "game/shell/cameras/new_camera.h"

#include "engine/physics/rigid_body.h"
#include "game/shell/game_manager.h"
#include "game/shell/input/cross_input.h"

namespace vq {
namespace {

constexpr float kRollRate = 5;
constexpr float kPitchShare = 0.3f;
constexpr float kDriftSeconds = 3;

}  // namespace

void NewCamera::OnCreate() {
    offset = &Object().Child(0);
    GameGUI::RegisterP("cameraswitch", {this, &NewCamera::switchcam});
}

void NewCamera::OnEnable() {
    Listen(GameManager::PlayerChanged, &NewCamera::playewrchange);
}

void NewCamera::OnSceneStart() {
    instance = this;
    playewrchange();
}

void NewCamera::playewrchange() {
    if (!GameManager::GetPlayer()) return;
    c_target = GameManager::GetPlayer();
    // Taken before SetCam runs, because a Velocity setting starts its drift from this body at
    // once.
    rigidbody = c_target->GetComponent<RigidBody>();
    settings = c_target->GetComponent<NewCameraSettings>();
    if (HasSettings()) SetCam(settings->GetCam().type, settings->GetCam().container);
}

void NewCamera::switchcam(GUIArguments) {
    if (!HasSettings()) return;
    const NewCameraSettings::CameraSetting& next = settings->NextCam();
    SetCam(next.type, next.container);
}

void NewCamera::SetCam(CameraType c_type, const SceneObject* c_container) {
    type = c_type;
    // Needs `c_target`, as does the marker branch below.
    if (type == CameraType::Velocity) repos(*c_target);
    if (type == CameraType::SmoothFollow || !c_container) {
        offset->SetLocalPose(Vec3(0), kIdentity);
    } else {
        // PointToLocal divides out the player's scale and the product puts it back: at scale 2, a
        // marker 4 m away is 2 in local units and 4 again here.
        offset->SetLocalPose(c_target->PointToLocal(c_container->Position()) * c_target->LocalScale(),
                             c_container->LocalRotation());
    }
}

void NewCamera::repos(const SceneObject& Target) {
    velocitypos = Target.Position();
    velocity = rigidbody ? Flat(rigidbody->velocity) : Vec3(0);
    time = 0;
}

void NewCamera::OnAfterFrame() {
    const SceneObject* target = t_target ? t_target : c_target;
    if (!target) return;
    switch (type) {
        case CameraType::SmoothFollow:
        case CameraType::SmoothFollow2: return FollowSmoothly(*target);
        case CameraType::Fixed: return Object().SetPose(target->Position(), target->Rotation());
        case CameraType::Velocity: return Drift(*target);
        case CameraType::Orbit: return Orbit(*target);
    }
}

void NewCamera::FollowSmoothly(const SceneObject& target) {
    m_RollUp = Slerp(m_RollUp, target.Up(), Time::Delta() * kRollRate);
    // Damps the pitch: a target climbing at 45 degrees tilts the view by only about 17.
    const Quat goal = LookRotation(target.Forward() * Vec3(1, kPitchShare, 1), m_RollUp);
    Object().SetPose(target.Position(), Nlerp(Object().Rotation(), goal, Time::Delta() * m_TurnSpeed));
}

void NewCamera::Drift(const SceneObject& target) {
    time += Time::Delta();
    // After 3 s the drift restarts at the target's place, with the player's horizontal velocity of
    // that moment.
    if (time > kDriftSeconds) repos(target);
    velocitypos += velocity * Time::Delta();
    Object().SetPosition(velocitypos);
    offset->LookAt(target.Position());
}

void NewCamera::Orbit(const SceneObject& target) {
    x += Time::Delta() * CrossInput::GetAxis(CrossInput::Axis::MouseX) * xSpeed;
    y -= Time::Delta() * CrossInput::GetAxis(CrossInput::Axis::MouseY) * ySpeed;
    Object().SetPose(target.Position(), Euler(y, x, 0));
}

}  // namespace vq
