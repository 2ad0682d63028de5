#pragma once

#include "kits/animal/animal_controller.h"

namespace vq {

/// Hands its animal's events on to content's bindings, for as long as it is enabled.
class AnimalEventListener : public Component {
public:
    SceneEvent<bool> onGlide;
    COMPONENT(AnimalEventListener, onGlide);

private:
    void OnEnable() override {
        Listen(Require<AnimalController>().glideChanged, [this](bool gliding) { onGlide.Raise(gliding); });
    }
};

}  // namespace vq
