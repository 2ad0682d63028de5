/*
 * Sets the raw pose in the body stage, either by easing a remembered position towards an offset
 * from the target or by reading a place and its rotation off a track.
 */
#include "kits/vcam/camera_bodies.h"

#include "kits/vcam/virtual_camera.h"

namespace vq {

void CameraFollow::OnStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float seconds) {
    if (stage != CameraStage::Body || !camera.follow) return;
    // Taken from the flattened forward axis, so the target's pitch does not tilt the offset.
    const Quat heading = turnWithTarget ? LookRotation(Flat(camera.follow->Forward())) : kIdentity;
    position_ = Lerp(position_, camera.follow->Position() + heading * offset, CatchUpShare(damping, seconds));
    state.rawPosition = position_;
}

void CameraDolly::OnStage(VirtualCamera&, CameraStage stage, CameraState& state, float) {
    if (stage != CameraStage::Body || !path) return;
    const SplinePath& track = path->Path();
    state.rawPosition = track.PointAt(pathPosition);
    state.rawRotation = track.RotationAt(pathPosition);
}

}  // namespace vq
