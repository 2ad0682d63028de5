/*
 * Sweeps a sphere from the aim point to the camera and shortens that line by correction, which
 * leaves the raw position alone.
 */
#include "kits/vcam/camera_collider.h"

#include "engine/physics/physics.h"
#include "kits/vcam/virtual_camera.h"

namespace vq {

void CameraCollider::AfterStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float seconds) {
    if (stage != CameraStage::Body || !camera.lookAt) return;
    const Vec3 target = camera.AimPoint();
    const Ray toCamera{target, Normalize(state.Position() - target)};
    const float distance = Distance(target, state.Position());
    const auto hit = Physics::SphereCast(toCamera, cameraRadius, distance, {collideAgainst});
    const float needed = hit ? distance - hit->distance : 0;
    // The lower bound brings it in at once: if 3 metres are needed, a pull of 1 becomes 3. Only
    // the way back is eased.
    pull_ = Clamp(Lerp(pull_, needed, CatchUpShare(damping, seconds)), needed, distance);
    state.positionCorrection -= toCamera.direction * pull_;
}

}  // namespace vq
