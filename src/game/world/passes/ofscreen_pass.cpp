/*
 * Draws tagged transparents into a small target and blends them back over the main camera's
 * picture. Configure decides whether there is work and takes the pooled targets; Execute draws the
 * effects, prepares the small depth and composites; FrameCleanup returns the targets. The targets
 * are shared by name through the pool, and whether the effects target exists tells Execute what
 * Configure decided.
 */
#include "game/world/passes/ofscreen_pass.h"

#include "engine/render/camera.h"
#include "engine/render/camera_frame.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "engine/render/render_pipeline.h"

namespace vq {
namespace {

constexpr std::string_view kTag = "Offscreen";
constexpr PropertyId kEffects = "ping";
constexpr PropertyId kUpsampled = "upsample";
constexpr PropertyId kLowDepth = "_CameraDepthLowRes";
constexpr PropertyId kLowDepthCopy = "_CameraDepthLowRes_1";
constexpr int kOverlayPass = 0, kUpsamplePass = 1;

}  // namespace

void OfscreenPass::AddRenderPasses(CameraFrame& frame) {
    frame.Enqueue(*m_ScriptablePass);
}

OfscreenPass::CustomRenderPass::CustomRenderPass(const OfscreenPass& feature) : pass_(feature) {
    moment = Moment::AfterTransparents;
    // Without this shader the material stays empty and HasWork keeps the pass idle.
    if (feature.compositeShader) compositeMaterial_.emplace(feature.compositeShader);
    if (feature.downsampleDepthFastShader) downsampleFastMaterial_.emplace(feature.downsampleDepthFastShader);
}

bool OfscreenPass::CustomRenderPass::HasWork(const CameraFrame& frame) const {
    return !disableoffscreen && compositeMaterial_ && &frame.GetCamera() == Camera::Main() && frame.HasVisible(kTag);
}

void OfscreenPass::CustomRenderPass::Configure(CameraFrame& frame) {
    if (!HasWork(frame)) return;
    const TargetShape& full = frame.Target().Shape();
    const int divisor = std::max(pass_.downscale, 1);
    // A target of 1920 x 1080 with divisor 4 gives 480 x 270. The outer max keeps a side from
    // reaching 0, as the one above keeps the divisor from being 0 or negative.
    width_ = std::max(full.width / divisor, 1);
    height_ = std::max(full.height / divisor, 1);
    TargetPool& targets = RenderPipeline::Targets();
    for (PropertyId name : {kLowDepth, kLowDepthCopy, kEffects}) targets.Take(name, {width_, height_});
    targets.Take(kUpsampled, {full.width, full.height});
    frame.RequireOpaqueTextures();
}

void OfscreenPass::CustomRenderPass::Execute(CameraFrame& frame) {
    const RenderTarget* effects = RenderPipeline::Targets().Find(kEffects);
    // Configure takes this target only when there is work. Its presence therefore also vouches for
    // the composite material, which Composite dereferences without a test.
    if (!effects) return;
    Graphics::SetTarget(effects);
    // The target comes from a pool, so it is emptied before the effects are drawn on it.
    Graphics::Clear(kClear, false);
    frame.DrawVisible(kTag, kTransparentQueues);
    DownsampleDepth();
    Composite(frame);
}

void OfscreenPass::CustomRenderPass::DownsampleDepth() {
    TargetPool& targets = RenderPipeline::Targets();
    const RenderTarget* lowDepth = targets.Find(kLowDepth);
    if (downsampleFastMaterial_) {
        downsampleFastMaterial_->Set("_PixelSize", Vec2(1.0f / width_));
        downsampleFastMaterial_->Set("_MSAA", Quality::Current().antiAliasing > 0 ? 1.0f : 0.0f);
        Graphics::Blit(ShaderGlobals().GetTexture(kDepthTexture), lowDepth, *downsampleFastMaterial_);
    }
    Graphics::Blit(lowDepth->ColorTexture(), targets.Find(kLowDepthCopy));
}

void OfscreenPass::CustomRenderPass::Composite(CameraFrame& frame) {
    Material& material = *compositeMaterial_;
    const Vec2 size(width_, height_);
    material.Set("_LowResPixelSize", 1.0f / size);
    material.Set("_LowResTextureSize", size);
    material.Set("_DepthMult", 32.0f);
    material.Set("_Threshold", pass_.depthThreshold);

    TargetPool& targets = RenderPipeline::Targets();
    const RenderTarget* upsampled = targets.Find(kUpsampled);
    // The effects are first enlarged into a full-size target of their own, and only that result is
    // laid over the camera's picture. The order of the blits matters, since the second reads what
    // the first wrote.
    Graphics::Blit(targets.Find(kEffects)->ColorTexture(), upsampled, material, kUpsamplePass);
    Graphics::Blit(upsampled->ColorTexture(), &frame.Target(), material, kOverlayPass);
}

void OfscreenPass::CustomRenderPass::FrameCleanup(CameraFrame&) {
    for (PropertyId name : {kEffects, kLowDepth, kLowDepthCopy, kUpsampled}) RenderPipeline::Targets().Release(name);
}

}  // namespace vq
