#pragma once

#include "engine/render/material.h"
#include "engine/render/render_feature.h"

namespace vq {

/// "Offscreen pass": draws the transparents that have a shader pass "Offscreen" at a fraction of the resolution, and
/// lays them over the main camera's picture without letting them bleed across the edges of what stands in front.
class OfscreenPass : public RenderFeature {
public:
    /// While set, the pass does nothing and those effects are not drawn at all.
    static inline bool disableoffscreen = true;

    float depthThreshold = 0.005f;  ///< Depths that differ by more make an edge.
    int downscale = 4;              ///< Divides the width and the height.
    std::shared_ptr<Shader> downsampleDepthFastShader;
    std::shared_ptr<Shader> compositeShader;
    RECORD(OfscreenPass, depthThreshold, downscale, downsampleDepthFastShader, compositeShader);

    void Create() override { m_ScriptablePass.emplace(*this); }
    void AddRenderPasses(CameraFrame& frame) override;

private:
    class CustomRenderPass : public RenderPass {
    public:
        explicit CustomRenderPass(const OfscreenPass& feature);

        void Configure(CameraFrame& frame) override;
        void Execute(CameraFrame& frame) override;
        void FrameCleanup(CameraFrame&) override;

    private:
        bool HasWork(const CameraFrame& frame) const;
        void DownsampleDepth();
        void Composite(CameraFrame& frame);

        const OfscreenPass& pass_;
        std::optional<Material> compositeMaterial_;
        std::optional<Material> downsampleFastMaterial_;
        int width_ = 1;
        int height_ = 1;
    };

    std::optional<CustomRenderPass> m_ScriptablePass;
};

}  // namespace vq
