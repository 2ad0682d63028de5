#pragma once

#include "base/event.h"
#include "engine/render/queued_draw.h"
#include "engine/render/render_feature.h"
#include "engine/render/target_pool.h"

namespace vq {

class Camera;

/// Draws a frame: each enabled camera in order, then the overlay.
class RenderPipeline {
public:
    /// Raised around each camera that the frame renders, though not around a render on request.
    static inline Event<Camera&> cameraBegins;
    static inline Event<Camera&> cameraEnds;
    /// Raised after the cameras, with the screen as the target at its full resolution: where the interface draws.
    static inline Event<> overlay;

    /// Checks the driver and reads `content/assets/config/rendering.yaml`. Throws `InputError`.
    static void Start();
    static void DrawFrame();
    /// Forgets what lasted for this frame, whether or not it was drawn.
    static void EndFrame();

    static void Queue(QueuedDraw draw);
    static std::span<const QueuedDraw> QueuedDraws();

    /// Creates the feature and adds it to those that content lists.
    static void AddFeature(std::shared_ptr<RenderFeature> feature);
    static std::span<const std::shared_ptr<RenderFeature>> Features();
    static TargetPool& Targets();

private:
    friend class Camera;

    static void Render(Camera& camera);
};

}  // namespace vq
