#pragma once

#include "engine/render/camera.h"

namespace vq {

/// Has every camera render in neutral light: no haze, no rim, and sun and ambient at 1. The sun stays at 1 afterwards.
class CamCustLight : public Component {
public:
    COMPONENT(CamCustLight);

private:
    void OnEnable() override;
    void Neutralise();
    void Revert() const;

    float revertambientIntensity = 1;
    float revertReflectionIntensity = 1;
    bool revertFogEnabled = true;
};

/// Renders the camera on its object once before each render of `main`, and at no other time.
class RenderWint : public Component {
public:
    Ref<Camera> main;
    COMPONENT(RenderWint, main);

private:
    void OnEnable() override;
};

/// Keeps its object over `follow`, on whole units and no lower than it began, and tells shaders its x and z.
class CamPosShader : public Component {
public:
    std::string key = "campos";
    Ref<SceneObject> follow;
    float offset = 0;  ///< Taken off both coordinates that shaders get.
    COMPONENT(CamPosShader, key, follow, offset);

private:
    void OnEnable() override;
    void Publish();

    float y = 0;  ///< The lowest that it goes.
};

/// Tells shaders where its object is.
class ShaderPos : public Component {
public:
    std::string key;
    COMPONENT(ShaderPos, key);

private:
    void OnAfterFrame() override;
};

}  // namespace vq
