#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace vq {

/// Draws some layers small, with a second camera, and lays them over the picture of the camera on its object, minding
/// depth at the edges. Large soft effects then cost a fraction of their pixels.
class OffScreenParticleCamera : public Component {
public:
    /// What the picture's sides are divided by.
    enum class Factor { Full = 0, Half = 2, Quarter = 4, Eighth = 8 };
    struct DebugOptions {
        bool debugDrawBuffers = false;  ///< Shows the steps in the screen's top left corner.
        RECORD(DebugOptions, debugDrawBuffers);
    };

    LayerMask downsampleLayers;
    Factor factor = Factor::Half;
    float depthThreshold = 0.005f;  ///< The difference of depth that counts as an edge.
    Color clearColor = kClear;
    std::shared_ptr<Shader> downsampleDepthFastShader;
    std::shared_ptr<Shader> compositeShader;
    DebugOptions debugOptions;
    COMPONENT(OffScreenParticleCamera, downsampleLayers, factor, depthThreshold, clearColor, downsampleDepthFastShader,
              compositeShader, debugOptions);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFinishedImage(RenderTarget& src, RenderTarget* dest);

    bool Prepare();
    /// Gives the second camera this one's view, and a target. It clears that unless it draws over the picture.
    void EnforceCamera(RenderTarget* target, bool clears);
    RenderTarget& DownsampleDepth(Int2 size, int downsampleFactor);

    std::optional<Material> compositeMaterial;
    std::optional<Material> downsampleFastMaterial;
    Ref<Camera> shaderCamera;
};

/// Can add a copy of the main camera to its object.
class ParticleRender : public Component {
public:
    Ref<Camera> rendercam;
    COMPONENT(ParticleRender, rendercam);

    /// Does so, unless there is a `rendercam`.
    void gencam();
    OPERATIONS(gencam);
};

}  // namespace vq
