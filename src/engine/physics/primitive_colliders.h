#pragma once

#include "engine/physics/collider.h"

namespace vq {

class BoxCollider : public Collider {
public:
    Vec3 center{};
    Vec3 size{1};
    COMPONENT(BoxCollider, center, size);

private:
    void Build(ColliderShape& shape, Vec3 scale) const override;
};

/// Stays round: it takes the largest of its object's scales.
class SphereCollider : public Collider {
public:
    Vec3 center{};
    float radius = 0.5f;
    COMPONENT(SphereCollider, center, radius);

private:
    void Build(ColliderShape& shape, Vec3 scale) const override;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    Vec3 center{};
    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
    Axis direction = Axis::Y;
    COMPONENT(CapsuleCollider, center, radius, height, direction);

private:
    void Build(ColliderShape& shape, Vec3 scale) const override;
};

struct Obstacle {
    Vec3 base{};
    float radius = 0.5f;
    float height = 2;  ///< Of the top above `base`.
};

/// Any number of upright capsules as one collider: the trunks and boulders of a whole landscape.
class ObstacleCollider : public Collider {
public:
    COMPONENT(ObstacleCollider);

    /// In the object's own space. Each has its lower cap below `base`, so that it meets sloping ground all round.
    void SetObstacles(std::vector<Obstacle> obstacles);

private:
    void Build(ColliderShape& shape, Vec3 scale) const override;

    std::vector<Obstacle> obstacles_;
};

}  // namespace vq
