/*
 * Moves the chase rig once per physics step: it finds the point to follow, eases position and
 * rotation, fits the lens to the speed and adds any shake. A step is either an orbit, where the
 * player's drag sets the rotation, or a chase, where the target's heading does, and `switchorbit`
 * blends the position between them. `rot` and `lpos` carry over from step to step, so the methods
 * that place the object directly write them too.
 */
#include "game/shell/cameras/cam_cont.h"

#include "base/error.h"
#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "game/shell/cameras/new_camera_settings.h"
#include "game/shell/game_manager.h"
#include "game/shell/input/cross_input.h"
#include "game/shell/utility.h"
#include "kits/vcam/camera_noise.h"
#include "kits/vcam/virtual_camera.h"

namespace vq {
namespace {

constexpr float kOrbitDegreesPerSecond = 80;
constexpr float kOrbitBlendPerSecond = 0.5f;
constexpr float kFollowSeconds = 0.09f;
constexpr float kLeanDeadZone = 0.15f;  ///< Radians between the headings of animal and rig.
constexpr float kShakeReach = 90;

}  // namespace

void CamCont::OnCreate() {
    instance = this;
    // The flag is static and outlives a scene, so a new rig has to clear it.
    disable = false;
    virtualCamera_ = GetInChildren<VirtualCamera>(Inactive::Include);
    if (!virtualCamera_) throw InputError("the chase rig needs a virtual camera below it");
    noise_ = virtualCamera_->GetComponent<CameraNoise>();
}

void CamCont::OnEnable() {
    Listen(GameManager::PlayerChanged, &CamCont::playerchanged);
}

void CamCont::playerchanged(SceneObject* player) {
    if (!player) return;
    // A living target is kept, but the rig is still set up around it again.
    if (!targ || targ->IsDoomed()) {
        targ = player;
        rigid = nullptr;
    }
    if (const auto* framing = targ->GetInChildren<NewCameraSettings>(); framing && !framing->settings.empty()) {
        // The body is read before `targ` moves on to the container, because `SetUp` looks for one
        // on `targ` only if none is known.
        rigid = targ->GetComponent<RigidBody>();
        targ = framing->settings[0].container;
    }
    SetUp();
}

void CamCont::SetUp() {
    if (!targ) return;
    rot = LookRotation(targ->Forward());
    trot = targ->LocalRotation();
    GetCam().SetLocalPosition(initvector = offset);
    fov = virtualCamera_->lens.fieldOfView;
    if (!disable) Object().SetPosition(targ->Position());
    lpos = Object().Position();
    // These angles last only if there is no main camera; otherwise `SetOrbitCurr` replaces them
    // below.
    ResetToTarg();
    if (!rigid) rigid = targ->GetComponent<RigidBody>();
    SetOrbitCurr();
    QualityChanged();
    virtualCamera_->lookAt = targ;
}

void CamCont::OnPhysicsStep() {
    if (!targ) return;
    if (rigid) {
        const float speed = Dot(rigid->velocity, rigid->Object().Forward());
        accelaration = std::max(0.0f, (speed - std::exchange(lfspeed, speed)) / Time::Delta());
    }
    if (disable || !rigid) {
        // Takes over the pose that others give the rig, so that following later starts from there
        // without a jump.
        lpos = Object().Position();
        rot = Object().Rotation();
        return;
    }
    Follow();
    AnswerSpeed();
    // The shake is added to the object alone. In `lpos` it would feed back into the easing and
    // make the rig drift.
    Object().SetPose(lpos + NextShakeOffset(), rot);
}

void CamCont::Follow() {
    // Zooming in raises the point: nothing is added at zoom 1, and 0.5 along the target's up at
    // zoom 0.3.
    const Vec3 point = targ->Position() + targ->Up() * Clamp01(0.8f - zoom);
    const float blendStep = kOrbitBlendPerSecond * Time::Delta();
    iorbit = StepOrbit();
    if (iorbit) {
        if (switchorbit < 1) switchorbit += blendStep;
        // An orbit starts at the last sideways offset and loses it over two seconds, as the blend
        // gains 0.5 per second.
        pos = Lerp(point + ofx, point, switchorbit);
    } else {
        PlaceBehind(point);
        if (switchorbit > 0) {
            switchorbit -= blendStep;
            // On the way back the lean returns by the same blend: at `switchorbit` 0.25, three
            // quarters of it apply.
            pos = Lerp(point, pos, 1 - switchorbit);
        }
    }
    lpos = smooth ? SmoothDamp(lpos, pos, posspeed, smoothval * kFollowSeconds) : pos;
}

void CamCont::PlaceBehind(Vec3 point) {
    const Vec3 eye = GetCam().Position(), up = Object().Up(), forward = Object().Forward();
    Vec3 gaze = Normalize(point - eye);
    if (addtarg) gaze = Normalize(gaze + Normalize(addtarg->Position() - eye));

    const Vec3 spin = rigid->angularVelocity;
    const float turning = Clamp(Lerp(spin.y, targ->DirectionToLocal(spin).y, std::abs(forward.y)), -1, 1);
    angy = SmoothDamp(angy, turning * std::abs(turning) * multangular, angyvelo, 0.5f);

    // Crossing both headings with `up` drops their tilt, so only the turn about `up` counts.
    const float apart = Radians(SignedAngle(Cross(targ->Forward(), up), Cross(forward, up), up));
    const float lean = Utility::Deadzone(apart, kLeanDeadZone) / (1 - kLeanDeadZone);
    // A rig 0.5 from the point gives 2.5, and from a distance of 1 on the reach stays at 3.
    const float reach = std::min(Distance(Object().Position(), point) + 2, 3.0f);
    angy2 = SmoothDamp(angy2, reach * lean * multangular, angyvelo2, 0.3f);
    const Vec3 sideways = Cross(gaze, up) * Clamp(angy2, -10, 10);
    // The orbit adds `ofx` to `point`, so it is not updated while `tpos` supplies the base.
    if (!tpos) ofx = sideways;
    pos = (tpos ? tpos->Position() : point) + sideways;

    // Flapping is followed at half its pitch, and the animal's roll never.
    const Vec3 heading = Normalize(targ->Forward() * Vec3(1, flying && !gliding ? 0.5f : 1, 1));
    // With `rotspeed` 3 and a step of 0.02 s, this covers 6 percent of the remaining turn.
    rot = Slerp(rot, LookRotation(heading, Cross(heading, Normalize(Flat(targ->Right())))), Time::Delta() * rotspeed);
}

bool CamCont::StepOrbit() {
    const bool held = CrossInput::GetBtn(CrossInput::Btn::btn1);
    if (!onorbit && !held) {
        x = y = 0;
        return false;
    }
    // The angles were zeroed while following, so a new drag first takes those of the main camera;
    // otherwise the view would swing towards yaw 0.
    if (!onorbit) SetOrbitCurr();
    const float degrees = kOrbitDegreesPerSecond * Time::UnscaledDelta();
    x += CrossInput::GetAxis(CrossInput::Axis::MouseX) * degrees;
    y -= CrossInput::GetAxis(CrossInput::Axis::MouseY) * degrees;
    if (held) resettimer = float(Time::Now());
    onorbit = held || Time::Now() - resettimer < orbittime;
    rot = Slerp(rot, Euler(y, x, 0), rotspeed * Time::Delta() * 2);
    return true;
}

void CamCont::AnswerSpeed() {
    float& view = virtualCamera_->lens.fieldOfView;
    // With 60 degrees at rest and `fovscale` 0.5, a speed of 20 aims at 70.
    view = Clamp(SmoothDamp(view, fov + lfspeed * fovscale, spee, 0.5f), 50, 100);
    // The noise is still up to a speed of about 1.4 and reaches its full rate near 15.7.
    if (noise_) noise_->frequencyGain = Clamp01(lfspeed * 0.07f - 0.1f);
}

Vec3 CamCont::NextShakeOffset() {
    if (shake <= 0) return Vec3(0);
    shake -= Time::Delta();
    // The zero keeps the shake off the rig's forward axis, and halving limits it to half of
    // `shakemag`.
    return Object().DirectionToWorld(Random::Shared().OnUnitSphere() * Vec3(shakemag, shakemag, 0)) / 2.0f;
}

void CamCont::Shake(Vec3 pos, float mult) {
    const float nearness = instance ? kShakeReach - Distance(instance->pos, pos) : 0;
    if (nearness <= 0) return;
    // Strength starts afresh only once the last shake has run out; overlapping shakes add up in
    // both time and strength. One at a distance of 50 adds 40 * 0.005 = 0.2.
    if (instance->shake <= 0) instance->shakemag = 0;
    instance->shake += mult;
    instance->shakemag += std::min(nearness * 0.005f, 1.0f);
}

void CamCont::setflymode(bool b) {
    flying = b;
    // In flight the easing time drops from 0.09 s to 0.018 s, so the rig keeps closer.
    smoothval = b ? 0.2f : 1;
}

void CamCont::QualityChanged() {
    if (Quality::Level() <= 1) virtualCamera_->lens.farPlane = 2000;
}

void CamCont::SetTarget(SceneObject* target) {
    targ = target;
    rigid = target ? target->GetComponent<RigidBody>() : nullptr;
}

void CamCont::targx(SceneObject& target) {
    if (targ) {
        targ->SetLocalRotation(trot);
        rigid = targ->GetComponent<RigidBody>();
    }
    trot = target.LocalRotation();
    targ = &target;
}

float CamCont::getVelocity() const {
    return -Dot(rigid->Object().Right(), rigid->velocity);
}

void CamCont::UpdateZoom(float value) {
    zoom = value;
    GetCam().SetLocalPosition(offset * zoom);
}

void CamCont::SetZoom(float val, float smoothtime) {
    // `zoom` itself stays as it was, so the next `UpdateZoom(zoom)`, as in `SetOrbitCurr`, undoes
    // this.
    GetCam().SetLocalPosition(SmoothDamp(GetCam().LocalPosition(), initvector * val, zoomvelocity, smoothtime));
}

void CamCont::setorbit(bool val) {
    // The angles must be taken before `onorbit` is set, because `StepOrbit` takes them only while
    // it is false. Stamping the timer then keeps the orbit alive for `orbittime` without a drag.
    if (val && !onorbit) SetOrbitCurr();
    if (val) resettimer = float(Time::Now());
    onorbit = val;
}

void CamCont::TakeOrbitAngles(Quat rotation) {
    const Vec3 angles = EulerAngles(rotation);
    x = angles.y;
    y = angles.x;
}

void CamCont::SetOrbitCurr() {
    if (const Camera* main = Camera::Main()) TakeOrbitAngles(main->Object().Rotation());
    UpdateZoom(zoom);
    Object().SetRotation(rot = Euler(y, x, 0));
}

void CamCont::ResetOrbit() {
    x = y = resettimer = 0;
    onorbit = false;
}

void CamCont::ResetToTarg(const SceneObject*) {
    TakeOrbitAngles(LookRotation(targ->Forward()));
}

void CamCont::LookOrbit(SceneObject* obj) {
    if (obj) TakeOrbitAngles(LookRotation(obj->Position() - Object().Position()));
}

void CamCont::LookTarget(Vec3 posx, float, float speed) {
    Object().SetRotation(rot = Nlerp(rot, LookRotation(posx - lpos), Time::Delta() * speed));
}

void CamCont::LerpPos(Vec3 target, float smoothtime) {
    Object().SetPosition(lpos = SmoothDamp(lpos, target, posspeed, smoothtime));
}

void CamCont::LerpFov(float fovn) {
    float& view = camera ? camera->fieldOfView : virtualCamera_->lens.fieldOfView;
    view = Clamp(SmoothDamp(view, fovn, spee, 1), 50, 80);
}

void CamCont::AddFov() {
    if (camera) camera->fieldOfView = SmoothDamp(camera->fieldOfView, fov, spee, 1);
}

void CamCont::up2() {
    const Vec3 eye = GetCam().Position(), gaze = Normalize(targ->Position() - eye);
    float interest = 0;
    if (addtarg) {
        const Vec3 toOther = addtarg->Position() - eye;
        // A point straight ahead at a distance of 4 gives 0.6; one behind the view, or 10 or more
        // away, gives 0.
        interest = Clamp01((10 - Length(toOther)) / 10) * Clamp01(Dot(gaze, Normalize(toOther)));
    }
    angy = SmoothDamp(angy, Clamp(rigid->angularVelocity.y, -2, 2), angyvelo, 0.5f);
    pos = targ->Position() - Cross(gaze, kUp) * angy + kUp * interest;
    Vec3 heading = targ->Forward();
    // A level heading tilts to -0.2, and to -0.8 with an interest of 0.6.
    heading.y = Clamp(heading.y - 0.2f - interest, -1, 0);
    rot = Slerp(rot, LookRotation(heading), Time::Delta() * rotspeed);
}

}  // namespace vq
