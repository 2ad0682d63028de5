#pragma once

#include "engine/render/compute_shader.h"
#include "engine/render/render_feature.h"

namespace vq {

/// Screen-space planar reflections (SSPR): kernels mirror what the camera has drawn about one level plane, and the
/// surfaces that have a shader pass "PlanarReflection" are drawn with the result. Idle while none of them is in view.
class PlanarReflectionRendererFeature : public RenderFeature {
public:
    struct PassSettings {
        bool ShouldRenderSSPR = true;
        float HorizontalReflectionPlaneHeightWS = 0.01f;  ///< In the world.
        float FadeOutScreenBorderWidthVerticle = 0.25f;   ///< "Vertical"; as a share of the screen.
        float FadeOutScreenBorderWidthHorizontal = 0.35f;
        float ScreenLRStretchIntensity = 4;     ///< Stretches the reflection into the gaps at the left and right,
        float ScreenLRStretchThreshold = 0.7f;  ///< from this far out.
        Color TintColor;
        int RT_height = 512;  ///< Rows of the reflection's target.
        bool UseHDR = true;
        bool ApplyFillHoleFix = true;
        bool ShouldRemoveFlickerFinalControl = true;  ///< Takes three kernels that do not race instead of one that may,
        bool EnablePerPlatformAutoSafeGuard = true;   ///< unless this is set.
        RECORD(PassSettings, ShouldRenderSSPR, HorizontalReflectionPlaneHeightWS, FadeOutScreenBorderWidthVerticle,
               FadeOutScreenBorderWidthHorizontal, ScreenLRStretchIntensity, ScreenLRStretchThreshold, TintColor,
               RT_height, UseHDR, ApplyFillHoleFix, ShouldRemoveFlickerFinalControl, EnablePerPlatformAutoSafeGuard);
    };

    class CustomRenderPass : public RenderPass {
    public:
        explicit CustomRenderPass(const PassSettings& settings);

        /// The target's size: the screen's shape, in whole thread groups.
        int GetRTHeight() const;
        int GetRTWidth() const;
        bool ShouldUseSinglePassUnsafeAllowFlickeringDirectResolve() const;

        void Configure(CameraFrame& frame) override;
        void Execute(CameraFrame& frame) override;
        void FrameCleanup(CameraFrame&) override;

    private:
        bool HasWork(const CameraFrame& frame) const;
        void BindParameters(const CameraFrame& frame);
        void Mirror();
        void FillHoles();
        void Run(std::string_view kernel, int pixelsPerThread = 1);

        const PassSettings& settings_;
        std::shared_ptr<ComputeShader> cs_;
    };

    PassSettings Settings;
    RECORD(PlanarReflectionRendererFeature, Settings);

    void Create() override { m_ScriptablePass.emplace(Settings); }
    void AddRenderPasses(CameraFrame& frame) override;

private:
    std::optional<CustomRenderPass> m_ScriptablePass;
};

}  // namespace vq
