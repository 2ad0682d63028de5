/*
 * Draws a frame by walking the running cameras in ascending order, bringing each one's picture to
 * its target or to the screen, and then raising the overlay over the result. Cameras without a
 * target render into one shared off-screen picture at the render scale, which is afterwards
 * blitted to the window. `Start` has to come first, since it sets the quality levels and creates
 * the features. Queued draws last across all the cameras of a frame and go in `EndFrame`.
 */
#include "engine/render/render_pipeline.h"

#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/camera_frame.h"
#include "engine/render/frame_profile.h"
#include "engine/render/graphics.h"
#include "engine/render/render_config.h"
#include "engine/scene/guard.h"

namespace vq {
namespace {

std::vector<std::shared_ptr<RenderFeature>> features;
std::vector<QueuedDraw> queuedDraws;
bool screenIsCovered = false;

/// The cameras that draw to the screen share these, so that a later one can draw over an earlier.
std::unique_ptr<RenderTarget> screenPicture;
std::unique_ptr<RenderTarget> screenSamples;

/// Renders at the render scale, and gives the picture.
RenderTarget& RenderForScreen(CameraFrame& frame) {
    // A window of 1280 by 720 at a scale of 0.5 gives 640 by 360. Converting to whole pixels
    // truncates, so a tiny window or scale could reach 0; each side is therefore held at 1 or
    // more.
    const Int2 size = glm::max(Int2(Vec2(Window::Size()) * Quality::RenderScale()), 1);
    TargetShape shape{size.x, size.y, TextureFormat::Rgba8, TextureFormat::Depth24, Quality::Current().antiAliasing};
    if (shape.samples <= 1) {
        // Frees the multisampled target once the quality level no longer asks for it.
        screenSamples.reset();
        frame.Render(Reshape(screenPicture, shape));
    } else {
        frame.Render(Reshape(screenSamples, shape));
        FrameProfile::Begin("resolving samples");
        // A multisampled target has no texture to blit from, so its samples are resolved into a
        // plain one of the same size. That shape has colour but no depth, so `CopyTo` leaves the
        // depth behind.
        screenSamples->CopyTo(Reshape(screenPicture, {size.x, size.y}));
        FrameProfile::End();
    }
    return *screenPicture;
}

void Present(const RenderTarget& picture) {
    FrameProfile::Begin(Quality::Current().smoothEdges ? "edge filter" : "copy to the screen");
    if (Quality::Current().smoothEdges) {
        static Material smoothing("smooth_edges");
        // The size of one pixel in texture coordinates, 1/640 by 1/360 for a picture of 640 by
        // 360. It is set at each call because the picture's size follows the window and the render
        // scale.
        smoothing.Set("_rcpFrame", 1.0f / Vec2(picture.Shape().Size()));
        Graphics::Blit(picture.ColorTexture(), nullptr, smoothing);
    } else {
        Graphics::Blit(picture.ColorTexture(), nullptr);
    }
    FrameProfile::End();
}

/// A handler may destroy or disable a camera, so the frame walks references of its own.
const std::vector<Ref<Camera>>& CamerasInOrder() {
    // The vector is reused from frame to frame, so this must not be called again while an earlier
    // result is still being walked.
    static std::vector<Ref<Camera>> cameras;
    cameras.clear();
    for (Camera* camera : Camera::All()) {
        // The upper bound puts a camera after those of equal order, so ties keep their sequence in
        // `Camera::All`: orders 1, 0, 0 become 0, 0, 1 with the two zeros as they came.
        const auto place =
            std::ranges::upper_bound(cameras, camera->order, {}, [](const Camera* c) { return c->order; });
        cameras.insert(place, camera);
    }
    return cameras;
}

}  // namespace

void RenderPipeline::Start() {
    Graphics::Start();
    const auto config = LoadAsset<RenderConfig>("config/rendering");
    // The levels precede the features, so that a feature's `Create` finds them set.
    Quality::SetLevels(config->qualityLevels);
    for (const auto& feature : config->features) AddFeature(feature);
}

void RenderPipeline::DrawFrame() {
    ShaderGlobals().Set("_Time", float(Time::Now()));
    screenIsCovered = false;
    for (Camera* camera : CamerasInOrder()) {
        if (!camera || !camera->IsRunning()) continue;
        Guard::Run("a camera's render", [&] {
            cameraBegins.Raise(*camera);
            Render(*camera);
            cameraEnds.Raise(*camera);
        });
    }
    Graphics::SetTarget(nullptr);
    // If no camera ran, or each had a target of its own, nothing has filled the screen and the
    // last contents would show through.
    if (!screenIsCovered) Graphics::Clear(kBlack, false);
    FrameProfile::Begin("interface");
    Guard::Run("the overlay", [] { overlay.Raise(); });
    FrameProfile::End();
}

void RenderPipeline::Render(Camera& camera) {
    // A handler that lends the camera a target for this render is expected to bring the picture to the screen itself.
    screenIsCovered |= !camera.target;
    camera.beforeRender.Raise();
    // Read only after `beforeRender`, whose handlers may have changed the target. The copy also
    // keeps the target alive if a later handler replaces it.
    const std::shared_ptr<RenderTarget> destination = camera.target;
    if (FrameProfile::IsEnabled()) FrameProfile::SetOwner(destination ? camera.Object().name : "");
    CameraFrame& frame = *camera.frame_;
    // Handlers receive the finished picture and its destination, null for the screen, and must
    // bring it there themselves: nothing below does so. With a destination, the camera draws into
    // an intermediate of the same shape, so that handlers can read one target while writing the
    // other.
    if (camera.finishedImage.HasHandlers()) {
        if (destination) frame.Render(Reshape(camera.unfinishedImage_, destination->Shape()));
        camera.finishedImage.Raise(destination ? *camera.unfinishedImage_ : RenderForScreen(frame), destination.get());
    } else if (destination) {
        frame.Render(*destination);
    } else {
        Present(RenderForScreen(frame));
    }
    camera.afterRender.Raise();
    if (FrameProfile::IsEnabled()) FrameProfile::SetOwner("");
}

void RenderPipeline::EndFrame() {
    queuedDraws.clear();
    Targets().EndFrame();
}

void RenderPipeline::Queue(QueuedDraw draw) {
    queuedDraws.push_back(std::move(draw));
}

// The span points into the vector, so it holds only until the next `Queue` or `EndFrame`.
std::span<const QueuedDraw> RenderPipeline::QueuedDraws() {
    return queuedDraws;
}

void RenderPipeline::AddFeature(std::shared_ptr<RenderFeature> feature) {
    // A feature whose `Create` throws is not listed.
    feature->Create();
    features.push_back(std::move(feature));
}

std::span<const std::shared_ptr<RenderFeature>> RenderPipeline::Features() {
    return features;
}

TargetPool& RenderPipeline::Targets() {
    static TargetPool pool;
    return pool;
}

}  // namespace vq
