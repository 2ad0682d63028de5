#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Makes ripples and a wake of foam where its object moves through the sea's surface.
class WaterInteraction : public Component {
public:
    /// "Register waves": objects stir the water only while this is set.
    static inline bool registerwaves = true;

    float radius = 0.9f;
    float strength = 1;
    COMPONENT(WaterInteraction, radius, strength);

private:
    void OnEnable() override { lastPosition_ = Object().Position(); }
    void OnAfterFrame() override;

    Vec3 lastPosition_{0};
};

}  // namespace vq
