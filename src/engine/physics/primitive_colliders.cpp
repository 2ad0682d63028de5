/*
 * Builds Bullet's round and box shapes from the fields and the object's scale. Sizes are scaled
 * here and do not rely on scaling in Bullet, and mirrored scales are made positive for the box,
 * the sphere and the single capsule.
 */
#include "engine/physics/primitive_colliders.h"

#include "engine/physics/bullet/collider_proxy.h"

namespace vq {

void BoxCollider::Build(ColliderShape& shape, Vec3 scale) const {
    shape.solid = std::make_unique<btBoxShape>(ToBullet(glm::abs(size * scale) / 2.0f));
    shape.offset = center * scale;
}

void SphereCollider::Build(ColliderShape& shape, Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    shape.solid = std::make_unique<btSphereShape>(radius * std::max({stretch.x, stretch.y, stretch.z}));
    shape.offset = center * scale;
}

void CapsuleCollider::Build(ColliderShape& shape, Vec3 scale) const {
    const int axis = int(direction);
    const Vec3 stretch = glm::abs(scale);
    // The larger scale of the two axes across the capsule keeps it round.
    const float girth = radius * std::max(stretch[(axis + 1) % 3], stretch[(axis + 2) % 3]);
    // Bullet's height leaves out the caps: a radius of 0.5 and a height of 2 make a shaft of 1. A
    // capsule shorter than its own width becomes a sphere.
    const float shaft = std::max(0.0f, height * stretch[axis] - 2 * girth);
    switch (direction) {
        case Axis::X: shape.solid = std::make_unique<btCapsuleShapeX>(girth, shaft); break;
        case Axis::Y: shape.solid = std::make_unique<btCapsuleShape>(girth, shaft); break;
        case Axis::Z: shape.solid = std::make_unique<btCapsuleShapeZ>(girth, shaft); break;
    }
    shape.offset = center * scale;
}

void ObstacleCollider::SetObstacles(std::vector<Obstacle> obstacles) {
    obstacles_ = std::move(obstacles);
    Rebuild();
}

void ObstacleCollider::Build(ColliderShape& shape, Vec3 scale) const {
    if (obstacles_.empty()) return;
    auto all = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/true, int(obstacles_.size()));
    for (const Obstacle& obstacle : obstacles_) {
        const float radius = obstacle.radius * scale.x;
        const float height = obstacle.height * scale.y;
        const float shaft = std::max(0.0f, height - radius);
        // Puts the top at `height` and the lower cap under the base. With radius 0.5 and height 3
        // the shaft is 2.5 and the centre 1.25 up, so the capsule reaches from -0.5 to 3.
        const Vec3 center = obstacle.base * scale + kUp * (height - radius - shaft / 2);
        // The compound does not own its children, so `parts` keeps them alive.
        shape.parts.push_back(std::make_unique<btCapsuleShape>(radius, shaft));
        all->addChildShape(ToBullet(center, kIdentity), shape.parts.back().get());
    }
    shape.solid = std::move(all);
}

}  // namespace vq
