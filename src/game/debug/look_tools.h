#pragma once

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace vq {

/// F switches the sun, and 1, 2 and 3 open the three scenes in which lighting is judged.
class UIKeys : public Component {
public:
    Ref<Light> sunlight;
    COMPONENT(UIKeys, sunlight);

private:
    void OnFrame() override;
};

/// Space flips the animator's flag "bloom", which follows one press behind.
class FlowerBloom : public Component {
public:
    Ref<Animator> flowerAnim;
    COMPONENT(FlowerBloom, flowerAnim);

    bool bloom = false;

private:
    void OnFrame() override;
};

/// A debug button that glides the camera from one viewpoint to the next.
class MoveCamera : public Component {
public:
    Ref<Camera> camera;
    std::vector<Ref<SceneObject>> allCameraTransforms;
    size_t index = 0;
    COMPONENT(MoveCamera, camera, allCameraTransforms, index);

private:
    void OnFrame() override;
    void OnAfterFrame() override;
};

/// Turns the sun, with debug switches for it and a lamp.
class RotateLight : public Component {
public:
    Ref<Light> mainLight;
    Ref<Light> pointLight;
    float YRotateSpeed = 45;  ///< Degrees per second.
    COMPONENT(RotateLight, mainLight, pointLight, YRotateSpeed);

private:
    void OnFrame() override;
};

}  // namespace vq
