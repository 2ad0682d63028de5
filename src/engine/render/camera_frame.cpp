/*
 * Renders one camera's picture in a fixed order: lights and view, level of detail, shadows,
 * culling, pass setup, then the draws from opaques to transparents with passes run before and
 * after the latter. Collect fills both draw lists, the shadow casters' and the visible one, and
 * the steps after it only read them. Passes and event handlers may move the target or the view, so
 * ResumeDrawing puts both back before the frame's own drawing goes on. The BeginProfile-style
 * marks between steps cost little unless profiling is on.
 */
#include "engine/render/camera_frame.h"

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/frame_profile.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/lod_group.h"
#include "engine/render/quality.h"
#include "engine/render/render_pipeline.h"

namespace vq {
namespace {

// The sun's forward axis is negated, so the published direction points towards the light; with no
// sun it is straight up with black light. The lamp's fourth component is one over its squared
// range, so a range of 10 gives 0.01.
void PublishLights(Vec3 eye) {
    const Light* sun = Light::Sun();
    Atmosphere::Current().Publish(sun ? -sun->Object().Forward() : kUp, sun ? sun->color * sun->intensity : kBlack);
    if (const Light* lamp = Light::NearestLamp(eye)) {
        ShaderGlobals().Set("_PointLight", Vec4(lamp->Object().Position(), 1 / (lamp->range * lamp->range)));
        ShaderGlobals().Set("_PointLightColor", lamp->color * lamp->intensity);
    }
}

}  // namespace

void CameraFrame::Render(RenderTarget& target) {
    target_ = &target;
    // Passes are enqueued anew in each render, and a request for the opaque textures lasts for one
    // render.
    passes_.clear();
    opaqueTexturesRequired_ = false;
    const View view = camera_.GetView();
    FrameProfile::Begin("choosing detail");
    PublishLights(view.eye);
    PublishView();
    // Comes before both culls, the shadow's and the picture's.
    LodGroup::SelectAll(view);
    FrameProfile::Begin("shadow: culling and clearing");
    RenderShadows(view);
    FrameProfile::Begin("culling");
    // Must precede the features, since HasVisible answers from this list.
    Collect(view, visible_);

    FrameProfile::Begin("setting up passes");
    for (const auto& feature : RenderPipeline::Features()) feature->AddRenderPasses(*this);
    // Configure is the last chance to call RequireOpaqueTextures before the copy. It must not
    // enqueue, because growing `passes_` could invalidate this loop.
    for (RenderPass* pass : passes_) pass->Configure(*this);

    FrameProfile::Begin("clearing");
    // The first binding of the target in this render; the clear and the draws below go to it.
    ResumeDrawing();
    Clear();
    DrawOpaques();
    if (camera_.clear == Camera::Clear::Sky) {
        FrameProfile::Begin("sky");
        DrawVisible(kForwardPass, {RenderQueue::Sky, RenderQueue::Sky});
    }
    FrameProfile::Begin("after opaques");
    camera_.afterOpaques.Raise(*this);
    // Follows the handlers, so the copy holds what they drew, and precedes the passes and
    // transparents that may sample it.
    CopyOpaqueTextures();
    ExecutePasses(RenderPass::Moment::BeforeTransparents);
    FrameProfile::Begin("water");
    DrawVisible(kForwardPass, {RenderQueue::Water, RenderQueue::Water});
    FrameProfile::Begin("transparents");
    DrawVisible(kForwardPass, {RenderQueue::Transparent, RenderQueue::Overlay});
    ExecutePasses(RenderPass::Moment::AfterTransparents);

    FrameProfile::Begin("cleaning up passes");
    for (RenderPass* pass : passes_) pass->FrameCleanup(*this);
    FrameProfile::End();
}

void CameraFrame::DrawOpaques() const {
    // Unprofiled, the opaques go out in one sweep from front to back. Profiled, that order holds
    // only within each shader.
    if (!FrameProfile::IsEnabled()) return DrawVisible(kForwardPass, kOpaqueQueues);
    // One shader at a time, so that each kind of thing has a time of its own.
    static std::vector<const Shader*> shaders;
    visible_.ShadersIn(kOpaqueQueues, shaders);
    for (const Shader* shader : shaders) {
        FrameProfile::Begin("opaque " + FrameProfile::NameOf(*shader));
        visible_.Draw(kForwardPass, kOpaqueQueues, shadows_, shader);
    }
}

// Sort comes last because it also builds the order that drawing walks; a list that was filled but
// not sorted would draw nothing.
void CameraFrame::Collect(const View& view, DrawList& list) const {
    list.Clear();
    for (Renderer* renderer : Renderer::All()) {
        if (camera_.layers.Contains(renderer->Object().layer)) renderer->Submit(view, list);
    }
    for (const QueuedDraw& draw : RenderPipeline::QueuedDraws()) {
        if (camera_.layers.Contains(draw.layer)) draw.Submit(view, list);
    }
    list.Sort(view.eye);
}

void CameraFrame::RenderShadows(const View& view) {
    const Light* sun = Light::Sun();
    const QualityLevel& quality = Quality::Current();
    // Reset first, so that an early return leaves the frame without shadows instead of with the
    // last frame's.
    shadows_ = nullptr;
    if (!camera_.shadows || !sun || !sun->castShadows || quality.shadowMapSize == 0) return;
    // Aim returns the light's view, which decides what is collected as casters, so it has to run
    // before the cull and the cull before the map is rendered.
    Collect(shadowMap_.Aim(view, camera_.Object().Forward(), -sun->Object().Forward(), quality), casters_);
    shadowMap_.Render(casters_);
    shadows_ = &shadowMap_;
}

void CameraFrame::PublishView() const {
    Graphics::SetView(camera_.ViewMatrix(), camera_.ProjectionMatrix());
    ShaderGlobals().Set("_CameraPosition", camera_.Object().Position());
    ShaderGlobals().Set("_CameraRange", Vec2(camera_.nearPlane, camera_.farPlane));
}

void CameraFrame::Clear() const {
    switch (camera_.clear) {
        case Camera::Clear::Sky: return Graphics::Clear(Atmosphere::Current().fogColor, true);
        case Camera::Clear::Color: return Graphics::Clear(camera_.background, true);
        case Camera::Clear::Depth: return Graphics::Clear(std::nullopt, true);
        case Camera::Clear::Nothing: return;
    }
}

void CameraFrame::CopyOpaqueTextures() {
    TargetShape shape = target_->Shape();
    if (!shape.depth) return;
    const auto isRead = [&](PropertyId texture) {
        return visible_.Reads(kForwardPass, kTransparentQueues, shadows_, texture);
    };
    // The flags are tested first, as they spare a walk through the draw list. Only the queues
    // drawn after the copy are asked.
    if (!opaqueTexturesRequired_ && !camera_.depthTexture && !isRead(kOpaqueTexture) && !isRead(kDepthTexture)) return;
    // One sample per pixel, so a target with 4 samples is resolved into textures that shaders can
    // sample normally.
    shape.samples = 1;
    target_->CopyTo(Reshape(opaqueCopy_, shape));
    ShaderGlobals().Set(kOpaqueTexture, opaqueCopy_->ColorTexture());
    ShaderGlobals().Set(kDepthTexture, opaqueCopy_->DepthTexture());
}

void CameraFrame::ExecutePasses(RenderPass::Moment moment) {
    ResumeDrawing();
    for (RenderPass* pass : passes_) {
        if (pass->moment != moment) continue;
        if (FrameProfile::IsEnabled()) FrameProfile::Begin(FrameProfile::NameOf(typeid(*pass)));
        pass->Execute(*this);
        // The next pass, or the frame's own draws, must not inherit a target or view that this
        // pass set.
        ResumeDrawing();
    }
}

void CameraFrame::ResumeDrawing() const {
    Graphics::SetTarget(target_);
    PublishView();
}

}  // namespace vq
