#pragma once

#include "engine/scene/component.h"

namespace vq {

/// A ball that pushes aside the strands of every kelp field that is active when it is enabled.
class GPUCollider : public Component {
public:
    float radius = 1;
    COMPONENT(GPUCollider, radius);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vq
