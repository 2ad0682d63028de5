#pragma once

#include "engine/physics/collider.h"

namespace vq {

/// Land as a grid of heights, with its corner at the object's position. Rays pass through it from below.
class HeightFieldCollider : public Collider {
public:
    COMPONENT(HeightFieldCollider);

    /// `heights` are in metres at `[z * columns + x]`. Each cell is split from (x + 1, z) to (x, z + 1).
    void SetHeights(int columns, int rows, Vec2 spacing, std::vector<float> heights);

private:
    void Build(ColliderShape& shape, Vec3 scale) const override;

    int columns_ = 0;
    int rows_ = 0;
    Vec2 spacing_{1};
    std::shared_ptr<const std::vector<float>> heights_;
};

}  // namespace vq
