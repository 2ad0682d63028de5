#pragma once

#include "engine/content/asset.h"

namespace vq {

class CameraFrame;

/// Extra work within a camera's render. For each camera that it is enqueued for, the pipeline calls `Configure`
/// before anything is drawn, `Execute` at the pass's moment, and `FrameCleanup` at the end.
class RenderPass {
public:
    enum class Moment { BeforeTransparents, AfterTransparents };

    virtual ~RenderPass() = default;

    virtual void Configure(CameraFrame&) {}
    /// May leave any target current.
    virtual void Execute(CameraFrame& frame) = 0;
    virtual void FrameCleanup(CameraFrame&) {}

    Moment moment = Moment::AfterTransparents;
};

/// An addition to the pipeline, listed in `content/assets/config/rendering.yaml`.
class RenderFeature : public Asset {
public:
    /// Called once, before the first frame.
    virtual void Create() {}
    /// Called for every camera in every frame, once its visible draws are known.
    virtual void AddRenderPasses(CameraFrame& frame) = 0;
};

}  // namespace vq
