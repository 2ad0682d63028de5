#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace vq {

/// Renders the camera on its object at the stored "renderscale" into targets of its own, publishes their depth, and
/// stretches the picture over the screen. It is the rival of the pipeline's own render scale: use one or the other.
class rendertarget : public Component {
public:
    bool fxaa = true;                ///< Smooths edges while stretching; cleared below quality level 3.
    std::shared_ptr<Shader> shader;  ///< The one that does it.
    COMPONENT(rendertarget, fxaa, shader);

    std::shared_ptr<Texture> cc;         ///< The colour.
    std::shared_ptr<Texture> dd;         ///< The depth.
    std::shared_ptr<Texture> depthcopy;  ///< The depth as of the end of the opaques, which shaders may sample.

private:
    void OnSceneStart() override;
    void OnDestroy() override;
    void CreateMaterialIfNeeded();
    void Redirect();
    void Present();

    std::optional<Material> mat;
    std::shared_ptr<RenderTarget> defrt;  ///< The camera's own target; null for the screen.
    std::shared_ptr<RenderTarget> scaled_;
    std::optional<RenderTarget> depthCopyTarget_;
};

}  // namespace vq
