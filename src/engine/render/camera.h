#pragma once

#include "base/event.h"
#include "engine/math/rotation.h"
#include "engine/render/render_target.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace vq {

class CameraFrame;

/// Draws what lies along its object's forward axis, in every frame while it is enabled and otherwise on request.
class Camera : public Component {
public:
    static constexpr int kCreationOrder = kPlatformOrder;

    /// `Sky` clears to the haze's colour and draws the sky's queue.
    enum class Clear { Sky, Color, Depth, Nothing };

    float fieldOfView = 60;  ///< Degrees from the bottom to the top.
    float nearPlane = 0.3f;
    float farPlane = 2000;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    Clear clear = Clear::Sky;
    Color background = kBlack;
    LayerMask layers = LayerMask::All();
    int order = 0;  ///< Higher ones draw later.
    bool shadows = true;
    bool depthTexture = false;  ///< Copy the opaque and depth textures even when no visible shader samples them.
    std::shared_ptr<RenderTarget> target;  ///< Null for the screen.
    COMPONENT(Camera, fieldOfView, nearPlane, farPlane, orthographic, orthographicSize, clear, background, layers,
              order, shadows, depthTexture, target);

    /// Raised around each of its renders; a handler of the first may change `target`.
    Event<> beforeRender;
    Event<> afterRender;
    Event<CameraFrame&> afterOpaques;
    /// While this has a handler, it is the handler that must bring the picture to the destination (null: the screen).
    Event<RenderTarget&, RenderTarget*> finishedImage;

    Camera();
    ~Camera() override;

    /// The enabled camera tagged "MainCamera", or else the first that draws to the screen, or null.
    static Camera* Main();
    /// The enabled cameras.
    static std::span<Camera* const> All();

    /// Renders now. The pipeline's begin and end notices are not raised.
    void Render();
    /// Takes the other's settings and place, but not its target.
    void CopyFrom(const Camera& other);

    /// Of its target, or of the screen whatever the render scale.
    Int2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    View GetView() const;

    /// A viewport point runs from (0, 0) at the bottom left to (1, 1), a screen point likewise in pixels. In both, z is
    /// metres ahead of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1)); }
    /// Starts on the near plane.
    Ray ScreenRay(Vec2 pixel) const;

private:
    friend class RenderPipeline;

    void OnEnable() override;
    void OnDisable() override;
    /// Half the width and height of the view, `distance` ahead.
    Vec2 HalfSizeAt(float distance) const;

    std::unique_ptr<CameraFrame> frame_;
    std::unique_ptr<RenderTarget> unfinishedImage_;  ///< What `finishedImage` gets when there is a `target`.
};

/// From the world to the space of an eye, which looks down -z as OpenGL's projections expect.
Mat4 ViewMatrixAt(Vec3 position, Quat rotation);

}  // namespace vq
