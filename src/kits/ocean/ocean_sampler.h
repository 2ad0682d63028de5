#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Tells an object how high the sea stands where it is.
class OceanSampler : public Component {
public:
    COMPONENT(OceanSampler);

    /// The world height of the waves' surface; none while no ocean is running.
    std::optional<float> WaterHeight() const;
};

}  // namespace vq
