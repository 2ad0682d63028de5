#pragma once

#include "engine/scene/component.h"

namespace vq {

class AnimalController;

/// The edge of a scene's world: an upright cylinder about its object. Animals that near it are slowed and turned back.
class RoamingArea : public Component {
public:
    float radius = 700;
    float ceiling = 300;  ///< Above the object.
    float margin = 40;    ///< How far inside the edge it begins to be felt.
    COMPONENT(RoamingArea, radius, ceiling, margin);

    /// Bends the animal's step, if the scene has an area.
    static void Confine(AnimalController& animal);

private:
    void OnEnable() override { current_ = this; }

    static inline Ref<RoamingArea> current_;
};

}  // namespace vq
