/*
 * Turns a camera's pose and lens into matrices, views and rays, and keeps the list of enabled
 * cameras. `HalfSizeAt` is the base of the projection, the level of detail and the viewport
 * conversions, so these agree for both kinds of lens. Camera space here has z pointing forwards.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/device/window.h"
#include "engine/render/camera_frame.h"
#include "engine/render/quality.h"
#include "engine/render/render_pipeline.h"

namespace vq {
namespace {

std::vector<Camera*> enabledCameras;

}  // namespace

Mat4 ViewMatrixAt(Vec3 position, Quat rotation) {
    // The camera looks along its +z, while the clip matrices from glm expect it to look along -z;
    // the negative scale turns that axis round.
    return glm::inverse(Compose(position, rotation, {1, 1, -1}));
}

Camera::Camera() : frame_(std::make_unique<CameraFrame>(*this)) {}

Camera::~Camera() = default;

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

Camera* Camera::Main() {
    Camera* firstOnScreen = nullptr;
    for (Camera* camera : enabledCameras) {
        // The tag wins at once, even for a camera that draws to a target. Otherwise it is the
        // earliest enabled one without a target.
        if (camera->Object().tag == "MainCamera") return camera;
        if (!firstOnScreen && !camera->target) firstOnScreen = camera;
    }
    return firstOnScreen;
}

std::span<Camera* const> Camera::All() {
    return enabledCameras;
}

void Camera::Render() {
    RenderPipeline::Render(*this);
}

void Camera::CopyFrom(const Camera& other) {
    fieldOfView = other.fieldOfView;
    nearPlane = other.nearPlane;
    farPlane = other.farPlane;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    clear = other.clear;
    background = other.background;
    layers = other.layers;
    order = other.order;
    shadows = other.shadows;
    depthTexture = other.depthTexture;
    // The world pose is copied, so the two may have different parents. `target` is left as it is.
    Object().SetPose(other.Object().Position(), other.Object().Rotation());
}

Int2 Camera::PixelSize() const {
    // At least one pixel each way, so that `Aspect` never divides by zero.
    return glm::max(target ? target->Shape().Size() : Window::Size(), 1);
}

float Camera::Aspect() const {
    return float(PixelSize().x) / PixelSize().y;
}

Vec2 Camera::HalfSizeAt(float distance) const {
    // A perspective view grows with distance: 60 degrees at 10 m give a half height of tan(30°) *
    // 10, about 5.77. An orthographic one ignores the distance.
    return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : std::tan(Radians(fieldOfView) / 2) * distance);
}

Mat4 Camera::ViewMatrix() const {
    return ViewMatrixAt(Object().Position(), Object().Rotation());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfSizeAt(nearPlane);
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::frustum(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

View Camera::GetView() const {
    return {.frustum = Frustum::Of(ViewProjection()),
            .eye = Object().Position(),
            .detail = Quality::Current().lodBias / (2 * HalfSizeAt(1).y),
            .orthographic = orthographic,
            .camera = this};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Inverse(Object().Rotation()) * (point - Object().Position());
    const Vec2 half = HalfSizeAt(local.z);
    // In perspective, a point level with the eye has no extent to divide by and gets (0, 0).
    // Elsewhere the middle of the view is 0.5 and its edges are 0 and 1; a negative z means behind
    // the camera.
    return {half.y == 0 ? Vec2(0) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Object().Position() + Object().Rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    // Two depths under the same pixel give the direction for either lens: rays spread in
    // perspective and run parallel in an orthographic view. The ray starts on the near plane, not
    // at the eye.
    const Vec3 start = ScreenToWorld({pixel, nearPlane});
    return {start, Normalize(ScreenToWorld({pixel, farPlane}) - start)};
}

}  // namespace vq
