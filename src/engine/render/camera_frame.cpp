#include "engine/render/camera_frame.h"

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/lod_group.h"
#include "engine/render/quality.h"
#include "engine/render/render_pipeline.h"

namespace vq {
namespace {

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
    passes_.clear();
    opaqueTexturesRequired_ = false;
    const View view = camera_.GetView();
    PublishLights(view.eye);
    PublishView();
    LodGroup::SelectAll(view);
    RenderShadows(view);
    Collect(view, visible_);

    for (const auto& feature : RenderPipeline::Features()) feature->AddRenderPasses(*this);
    for (RenderPass* pass : passes_) pass->Configure(*this);

    ResumeDrawing();
    Clear();
    const bool drawSky = camera_.clear == Camera::Clear::Sky;
    DrawVisible(kForwardPass, {RenderQueue::Opaque, drawSky ? RenderQueue::Sky : RenderQueue::Opaque});
    camera_.afterOpaques.Raise(*this);
    CopyOpaqueTextures();
    ExecutePasses(RenderPass::Moment::BeforeTransparents);
    DrawVisible(kForwardPass, kTransparentQueues);
    ExecutePasses(RenderPass::Moment::AfterTransparents);

    for (RenderPass* pass : passes_) pass->FrameCleanup(*this);
}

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
    shadows_ = nullptr;
    if (!camera_.shadows || !sun || !sun->castShadows || quality.shadowMapSize == 0) return;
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
    if (!opaqueTexturesRequired_ && !camera_.depthTexture && !isRead(kOpaqueTexture) && !isRead(kDepthTexture)) return;
    shape.samples = 1;
    target_->CopyTo(Reshape(opaqueCopy_, shape));
    ShaderGlobals().Set(kOpaqueTexture, opaqueCopy_->ColorTexture());
    ShaderGlobals().Set(kDepthTexture, opaqueCopy_->DepthTexture());
}

void CameraFrame::ExecutePasses(RenderPass::Moment moment) {
    ResumeDrawing();
    for (RenderPass* pass : passes_) {
        if (pass->moment != moment) continue;
        pass->Execute(*this);
        ResumeDrawing();
    }
}

void CameraFrame::ResumeDrawing() const {
    Graphics::SetTarget(target_);
    PublishView();
}

}  // namespace vq
