/*
 * Animates camera properties on top of the shared tween clock. `ZyvTweenFOV` drives one field of
 * view. `ZyvTweenTransformCamera` lets its base class blend the pose, records the optics of both
 * ends in the same pass, and writes each blend to the chosen camera and to its own object's.
 */
#include "game/shell/tweens/camera_tweens.h"

#include "base/log.h"
#include "engine/render/camera.h"

namespace vq {
namespace {

Camera* ExpectCamera(const SceneObject& object) {
    Camera* camera = object.GetComponent<Camera>();
    if (!camera) Log::Error("Camera missing on {}", object.name);
    return camera;
}

}  // namespace

float ZyvTweenFOV::Read() {
    return Require<Camera>().fieldOfView;
}

void ZyvTweenFOV::SetValue() {
    hasCamera = GetComponent<Camera>() != nullptr;
    // The base version calls `Read`, which requires a camera, so it runs only when there is one.
    // Without one, `hasCamera` also keeps each later step from touching the object.
    if (hasCamera) return ValueTween::SetValue();
    Log::Error("{} is missing a Camera, Tween requires Camera component to do it's job.", Object().name);
}

void ZyvTweenFOV::ChangeValue(float factor) {
    if (hasCamera) ValueTween::ChangeValue(factor);
}

void ZyvTweenFOV::ObjectType() {
    Require<Camera>().fieldOfView = value;
}

void ZyvTweenTransformCamera::Optics::Record(const SceneObject& object) {
    if (const Camera* camera = ExpectCamera(object))
        *this = {camera->background, camera->fieldOfView, camera->farPlane, camera->nearPlane};
}

void ZyvTweenTransformCamera::Optics::ApplyTo(Camera& camera) const {
    camera.background = background;
    camera.fieldOfView = fieldOfView;
    camera.farPlane = farPlane;
    camera.nearPlane = nearPlane;
}

// Overrides the hook that the base `SetValue` calls, so pose and optics are recorded from the same
// object at the same moment.
void ZyvTweenTransformCamera::SetFromValues(SceneObject& object) {
    ZyvTweenTransform::SetFromValues(object);
    fromOptics_.Record(object);
}

void ZyvTweenTransformCamera::SetToValues(SceneObject& object) {
    ZyvTweenTransform::SetToValues(object);
    toOptics_.Record(object);
}

void ZyvTweenTransformCamera::SetValue() {
    // Chosen before the ends are recorded. The camera of `from` may be written to during the run,
    // which does not shift the blend, since `fromOptics_` is a copy.
    valueCam = from ? from->GetComponent<Camera>() : nullptr;
    if (!valueCam) valueCam = GetComponent<Camera>();
    if (!valueCam) Log::Error("Missing Camera on {}", Object().name);
    ZyvTweenTransform::SetValue();
}

void ZyvTweenTransformCamera::ChangeValue(float factor) {
    ZyvTweenTransform::ChangeValue(factor);
    if (!valueCam) return;
    // Blends from the recorded ends, not from the last result: 60 to 40 degrees at factor 0.25
    // gives 55.
    optics_ = {Lerp(fromOptics_.background, toOptics_.background, factor),
               Lerp(fromOptics_.fieldOfView, toOptics_.fieldOfView, factor),
               Lerp(fromOptics_.farPlane, toOptics_.farPlane, factor),
               Lerp(fromOptics_.nearPlane, toOptics_.nearPlane, factor)};
    optics_.ApplyTo(*valueCam);
    ObjectType();
}

void ZyvTweenTransformCamera::ObjectType() {
    if (Camera* own = ExpectCamera(Object())) optics_.ApplyTo(*own);
}

}  // namespace vq
