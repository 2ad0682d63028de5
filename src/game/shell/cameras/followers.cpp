/*
 * Small components that place or turn their object by another's position, frame by frame; the last
 * also takes a new base from its target in each physics step.
 */
#include "game/shell/cameras/followers.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

namespace vq {

void FollowConstraint::OnFrame() {
    if (!target) return;
    const Vec3 point = target->Position();
    // The clamp comes last: a target at 3 with `addy` 2 and `maxy` 4 gives 4.
    Object().SetPosition({point.x, Clamp(point.y + addy, miny, maxy), point.z});
}

void LookAtCamera::LookCam() {
    if (lookAtCamera) Object().LookAt(lookAtCamera->Object().Position());
}

void LookAtCamera::OnSceneStart() {
    if (!lookAtCamera) lookAtCamera = Camera::Main();
    if (once) LookCam();
}

void LookAtCamera::OnFrame() {
    if (!once) LookCam();
}

void SmoothTransform::OnSceneStart() {
    lpos = Object().Position();
    Object().SetParent(nullptr);
}

void SmoothTransform::OnPhysicsStep() {
    lpos = targ->Position();
    addt = {};
}

void SmoothTransform::OnFrame() {
    Object().SetPosition(lpos + std::exchange(addt, rigid->velocity * Time::Delta()));
}

}  // namespace vq
