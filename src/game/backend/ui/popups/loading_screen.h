#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Spins the circle of a loading window.
class LoadingScreen : public Component {
public:
    Ref<SceneObject> CircleTransform;
    float AnimationSpeed = 0;  ///< Degrees per second, clockwise.
    COMPONENT(LoadingScreen, CircleTransform, AnimationSpeed);

private:
    void OnAfterFrame() override {
        if (CircleTransform) CircleTransform->Rotate(AngleAxis(-AnimationSpeed * Time::Delta(), kForward));
    }
};

}  // namespace vq
