/*
 * Works out each virtual camera's shot and picks the foremost of the enabled ones. An update
 * places the camera, runs the body extensions, aims if there is a look-at target, then runs the
 * aim, noise and finish extensions. The previous shot stays in `state_` until the end, because
 * aiming turns on from it. With `interpolate`, enabling also starts a routine that records the
 * physics poses `Place` blends between.
 */
#include "kits/vcam/virtual_camera.h"

#include "kits/vcam/camera_extension.h"

namespace vq {
namespace {

std::vector<VirtualCamera*> enabledCameras;

}  // namespace

VirtualCamera* VirtualCamera::Foremost() {
    VirtualCamera* foremost = nullptr;
    for (VirtualCamera* camera : enabledCameras) {
        // `>=` lets a later entry win a tie: of two cameras at 10, the one enabled last is taken.
        if (!foremost || camera->priority >= foremost->priority) foremost = camera;
    }
    return foremost;
}

const CameraState& VirtualCamera::Update(float seconds, float aspect) {
    // An endless time step makes damping run its full course, so the shot lands on its goal. The
    // exchange spends the cut on this one update.
    if (std::exchange(cut_, false)) seconds = kInfinity;
    lens.aspect = aspect;
    CameraState state{.lens = lens};
    Place(state, seconds);
    RunExtensions(CameraStage::Body, state, seconds);
    if (lookAt) Aim(state, seconds);
    for (const CameraStage stage : {CameraStage::Aim, CameraStage::Noise, CameraStage::Finish})
        RunExtensions(stage, state, seconds);
    return state_ = state;
}

Vec3 VirtualCamera::AimPoint() const {
    return lookAt->Position() + lookAt->Rotation() * ActiveComposer().offset;
}

void VirtualCamera::OnEnable() {
    enabledCameras.push_back(this);
    Cut();
    if (interpolate) recording_ = StartRoutine(RecordPhysicsPoses());
}

void VirtualCamera::OnDisable() {
    std::erase(enabledCameras, this);
    recording_.Stop();
}

void VirtualCamera::Place(CameraState& state, float) {
    state.rawPosition = Object().Position();
    state.rawRotation = Object().Rotation();
    if (!interpolate) return;
    // Only the last step's movement is taken back, so whatever else has moved the object since shows at once.
    const float notYet = 1 - Time::PhysicsBlend();
    // With a blend of 0.25, three quarters of the last step is taken back.
    state.rawPosition += (stepBefore_.position - lastStep_.position) * notYet;
    state.rawRotation =
        Slerp(kIdentity, stepBefore_.rotation * Inverse(lastStep_.rotation), notYet) * state.rawRotation;
}

Routine VirtualCamera::RecordPhysicsPoses() {
    // Equal poses make the correction in `Place` nil until a step has been recorded.
    stepBefore_ = lastStep_ = {Object().Position(), Object().Rotation()};
    while (true) {
        co_await NextPhysicsStep();
        stepBefore_ = std::exchange(lastStep_, {Object().Position(), Object().Rotation()});
    }
}

void VirtualCamera::Aim(CameraState& state, float seconds) const {
    const Vec3 forward = Normalize(AimPoint() - state.Position());
    if (forward == Vec3(0)) return;
    // The rig's up, not the world's, keeps the picture from spinning when a dive brings the camera above its target.
    const Vec3 up = Lerp(kUp, state.rawRotation * kUp, SmoothStep(0.7f, 0.95f, std::abs(forward.y)));
    // `Turn` starts from the last update's rotation. Only the forward direction of its result is
    // kept, so no roll builds up.
    const Quat turned = ActiveComposer().Turn(state_.rawRotation, LookRotation(forward, up), seconds);
    state.rawRotation = LookRotation(turned * kForward, up);
}

void VirtualCamera::RunExtensions(CameraStage stage, CameraState& state, float seconds) {
    // All enabled extensions get `OnStage` before the first gets `AfterStage`.
    for (const auto hook : {&CameraExtension::OnStage, &CameraExtension::AfterStage}) {
        for (Component* component : Object().Components()) {
            auto* extension = dynamic_cast<CameraExtension*>(component);
            if (extension && extension->IsEnabled()) (extension->*hook)(*this, stage, state, seconds);
        }
    }
}

}  // namespace vq
