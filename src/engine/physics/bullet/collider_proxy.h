#pragma once

#include "engine/physics/bullet/conversions.h"
#include "engine/physics/rigid_body.h"

namespace vq {

/// A collider's geometry at its object's scale.
struct ColliderShape {
    std::shared_ptr<const void> source;                    ///< Triangles or heights that `solid` points into.
    std::vector<std::unique_ptr<btCollisionShape>> parts;  ///< The children of a compound `solid`.
    std::unique_ptr<btCollisionShape> solid;
    std::unique_ptr<btCollisionShape> hull;  ///< Stands in for a concave `solid` on a moving body.
    Vec3 offset{};                           ///< From the object to the shape's origin, along the object's axes.
};

/// A running collider as the world sees it. Changes are only noted, and made good before the next query or step.
class ColliderProxy {
public:
    explicit ColliderProxy(Collider& collider);
    ~ColliderProxy();

    Collider& owner;
    const int serial;  ///< Gives pairs and results an order that is the same in every run.

    void MarkMoved();
    void MarkChanged();
    void CatchUp();

    RigidBody* Body() const { return body_; }
    const ColliderShape& Shape() const { return shape_; }
    /// The shape where it is in the world.
    const btCollisionObject& Solid() const { return solid_; }
    const btTransform& PoseInBody() const { return poseInBody_; }
    const Bounds& WorldBounds() const { return bounds_; }
    bool IsHeightField() const { return shape_.solid->getShapeType() == TERRAIN_SHAPE_PROXYTYPE; }
    void ApplyMaterial(btCollisionObject& target) const;

private:
    void Join();
    void Leave();
    void FollowBody();

    ColliderShape shape_;
    btCollisionObject solid_;  ///< Simulated only when there is no body to carry the shape.
    btDbvtNode* leaf_ = nullptr;
    Ref<RigidBody> body_;
    btTransform poseInBody_ = btTransform::getIdentity();
    Bounds bounds_;
    Vec3 scale_{};
    bool queued_ = false;
    bool changed_ = true;
};

}  // namespace vq
