/*
 * Mirrors the camera's picture with compute kernels and then draws the reflecting surfaces with
 * the outcome. Configure takes a colour target plus one helper image, whose kind depends on the
 * chosen path; Execute binds the parameters, runs that path's kernels, optionally fills holes and
 * draws. Configure and Mirror must choose the same path within a frame, because Mirror looks up
 * the helper image by name without testing for it. The surfaces are drawn even when nothing was
 * mirrored, with the keyword off.
 */
#include "game/world/passes/planar_reflection_renderer_feature.h"

#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/camera_frame.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "engine/render/render_pipeline.h"

namespace vq {
namespace {

using Pass = PlanarReflectionRendererFeature::CustomRenderPass;

constexpr std::string_view kTag = "PlanarReflection";
constexpr PropertyId kKeyword = "_PlanarReflection";
constexpr PropertyId kColors = "_PlanarReflection_ColorRT";
constexpr PropertyId kHeights = "_PlanarReflection_PosWSyRT";
constexpr PropertyId kPackedData = "_PlanarReflection_PackedDataRT";
constexpr PropertyId kUnfilled = "_PlanarReflection_UnfilledRT";
constexpr int kGroupSide = 8;

// Rounds up to a multiple of 8, and to at least one group: 500 gives 63 * 8 = 504, while 0 gives
// 8.
int InWholeGroups(float pixels) {
    return std::max(CeilToInt(pixels / kGroupSide), 1) * kGroupSide;
}

RenderTarget& Taken(PropertyId name) {
    return *RenderPipeline::Targets().Find(name);
}

}  // namespace

void PlanarReflectionRendererFeature::AddRenderPasses(CameraFrame& frame) {
    frame.Enqueue(*m_ScriptablePass);
}

// The settings are held by reference, so a changed value is read in the next frame without
// creating the pass again.
Pass::CustomRenderPass(const PassSettings& settings)
    : settings_(settings), cs_(FindAsset<ComputeShader>("PlanarReflectionComputeShader")) {
    moment = Moment::BeforeTransparents;
}

int Pass::GetRTHeight() const {
    return InWholeGroups(float(settings_.RT_height));
}

int Pass::GetRTWidth() const {
    const Vec2 screen = Window::Size();
    // A 1920 x 1080 screen with 512 rows gives about 910.2, which rounds up to 114 * 8 = 912
    // columns.
    return InWholeGroups(screen.x / screen.y * float(GetRTHeight()));
}

bool Pass::ShouldUseSinglePassUnsafeAllowFlickeringDirectResolve() const {
    // The three-kernel path needs flicker removal on and the safeguard off. With both set, as by
    // default, the single kernel runs.
    return settings_.EnablePerPlatformAutoSafeGuard || !settings_.ShouldRemoveFlickerFinalControl;
}

bool Pass::HasWork(const CameraFrame& frame) const {
    return settings_.ShouldRenderSSPR && Quality::Current().reflections && cs_ && frame.Target().Shape().depth &&
           frame.HasVisible(kTag);
}

void Pass::Configure(CameraFrame& frame) {
    if (!HasWork(frame)) return;
    const auto take = [&](PropertyId name, TextureFormat format) {
        RenderPipeline::Targets().Take(name, {GetRTWidth(), GetRTHeight(), format});
    };
    // Half floats are worth taking only when the camera's own target holds more than eight bits a
    // channel.
    const bool halfFloat = settings_.UseHDR && frame.Target().Shape().color != TextureFormat::Rgba8;
    take(kColors, halfFloat ? TextureFormat::Rgba16F : TextureFormat::Rgba8);
    // Only the image that the chosen path uses is taken: heights for the single kernel, packed
    // integers for the three.
    if (ShouldUseSinglePassUnsafeAllowFlickeringDirectResolve()) {
        take(kHeights, TextureFormat::R32F);
    } else {
        take(kPackedData, TextureFormat::R32Int);
    }
    frame.RequireOpaqueTextures();
}

void Pass::Execute(CameraFrame& frame) {
    const bool mirrors = HasWork(frame);
    if (mirrors) {
        BindParameters(frame);
        Mirror();
        if (settings_.ApplyFillHoleFix) FillHoles();
        // The single-kernel path leaves one of its own images as the target, and the surfaces have
        // to land in the camera's picture.
        Graphics::SetTarget(&frame.Target());
    }
    // The keyword is global and would keep its value from an earlier frame, so it is also written
    // when it is off.
    ShaderGlobals().SetKeyword(kKeyword, mirrors);
    frame.DrawVisible(kTag);
}

void Pass::BindParameters(const CameraFrame& frame) {
    const Camera& camera = frame.GetCamera();
    cs_->Set("_RTSize", Vec2(GetRTWidth(), GetRTHeight()));
    cs_->Set("_HorizontalPlaneHeightWS", settings_.HorizontalReflectionPlaneHeightWS);
    cs_->Set("_FadeOutScreenBorderWidthVerticle", settings_.FadeOutScreenBorderWidthVerticle);
    cs_->Set("_FadeOutScreenBorderWidthHorizontal", settings_.FadeOutScreenBorderWidthHorizontal);
    cs_->Set("_CameraDirection", camera.Object().Forward());
    cs_->Set("_ScreenLRStretchIntensity", settings_.ScreenLRStretchIntensity);
    cs_->Set("_ScreenLRStretchThreshold", settings_.ScreenLRStretchThreshold);
    cs_->Set("_FinalTintColor", settings_.TintColor);
    cs_->Set("_VPMatrix", camera.ViewProjection());
    cs_->Set("_InverseVPMatrix", glm::inverse(camera.ViewProjection()));
    cs_->Set("cmrPos", camera.Object().Position());

    // A kernel has to state an image's format, so it knows the target under a name for each.
    const std::shared_ptr<Texture>& colors = Taken(kColors).ColorTexture();
    cs_->Set("ColorRT", colors);
    cs_->Set("HalfFloatColorRT", colors);
    // Tells the kernel which of the two names above fits the format that Configure chose.
    cs_->Set("_HalfFloat", int(colors->Shape().format == TextureFormat::Rgba16F));
}

void Pass::Mirror() {
    if (ShouldUseSinglePassUnsafeAllowFlickeringDirectResolve()) {
        // The kernel cannot clear: a thread would wipe what another had already mirrored onto its pixel.
        Graphics::SetTarget(&Taken(kColors));
        Graphics::Clear(kClear, false);
        Graphics::SetTarget(&Taken(kHeights));
        // Each pixel starts at the largest float, so a real height written later is lower than the
        // starting value.
        Graphics::Clear(Color{std::numeric_limits<float>::max()}, false);
        cs_->Set("PosWSyRT", Taken(kHeights).ColorTexture());
        Run("MobilePathSinglePassColorRTDirectResolve");
    } else {
        cs_->Set("HashRT", Taken(kPackedData).ColorTexture());
        cs_->Set("PackedDataRT", Taken(kPackedData).ColorTexture());
        // These three share one image and must run in this order: it is emptied, then filled, then
        // resolved into colours.
        Run("NonMobilePathClear");
        Run("NonMobilePathRenderHashRT");
        Run("NonMobilePathResolveColorRT");
    }
}

void Pass::FillHoles() {
    // A kernel cannot read a four-channel image that it writes.
    const RenderTarget& colors = Taken(kColors);
    colors.CopyTo(RenderPipeline::Targets().Take(kUnfilled, colors.Shape()));
    Run("FillHoles", 2);
}

void Pass::Run(std::string_view kernel, int pixelsPerThread) {
    // Rounds up so that the last columns and rows are covered. With 2 pixels per thread a group
    // spans 16, so a width of 904 gives 56.5 and thus 57 groups.
    const auto groups = [&](int pixels) { return CeilToInt(float(pixels) / float(kGroupSide * pixelsPerThread)); };
    cs_->Dispatch(cs_->FindKernel(kernel), groups(GetRTWidth()), groups(GetRTHeight()));
}

void Pass::FrameCleanup(CameraFrame&) {
    // Names the images of both paths, though a frame takes either the heights or the packed data.
    for (PropertyId name : {kColors, kHeights, kPackedData, kUnfilled}) RenderPipeline::Targets().Release(name);
}

}  // namespace vq
