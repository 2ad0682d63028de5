/*
 * Takes the foremost virtual camera's shot each step, blends it with the outgoing one during a
 * change, and writes the result to the object and its camera. The last picture shown is kept as
 * the start of the next blend; once no virtual camera is left it is dropped, so the next one cuts
 * in.
 */
#include "kits/vcam/camera_director.h"

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace vq {

void CameraDirector::OnEnable() {
    camera_ = &Require<Camera>();
    Listen(Engine::placingCameras, &CameraDirector::Step);
}

void CameraDirector::Step() {
    VirtualCamera* foremost = VirtualCamera::Foremost();
    if (!foremost) {
        live_ = nullptr;
        shown_.reset();
        return;
    }
    if (foremost != live_) ChangeTo(*foremost);

    const float seconds = Time::Delta();
    const float aspect = camera_->Aspect();
    CameraState shot = live_->Update(seconds, aspect);
    blended_ += Time::UnscaledDelta();
    if (IsBlending()) {
        // If the outgoing camera stops running, `from_` keeps its last shot and the blend goes on
        // from there.
        if (outgoing_ && outgoing_->IsRunning()) from_ = outgoing_->Update(seconds, aspect);
        shot = Lerp(from_, shot, SmoothStep(0, blendLength_, blended_));
    }

    shown_ = shot;
    Object().SetPose(shot.Position(), shot.Rotation());
    camera_->fieldOfView = shot.lens.fieldOfView;
    camera_->nearPlane = shot.lens.nearPlane;
    camera_->farPlane = shot.lens.farPlane;
}

void CameraDirector::ChangeTo(VirtualCamera& next) {
    // A blend that is interrupted goes on from the picture that it had reached.
    outgoing_ = IsBlending() ? nullptr : live_;
    if (shown_) from_ = *shown_;
    blendLength_ = shown_ ? next.blendTime.value_or(blendTime) : 0;
    blended_ = 0;
    live_ = &next;
    next.Cut();
}

}  // namespace vq
