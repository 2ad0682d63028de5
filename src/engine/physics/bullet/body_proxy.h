#pragma once

#include "engine/physics/bullet/collider_proxy.h"

namespace vq {

/// A running `RigidBody` in the simulation. The component holds the truth: it is pushed in before each step and pulled
/// out after it.
class BodyProxy {
public:
    /// Null for no body, or one that is not running.
    static BodyProxy* Of(RigidBody* body) { return body ? body->proxy_.get() : nullptr; }

    explicit BodyProxy(RigidBody& body);
    ~BodyProxy();

    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    void MarkReshaped() { reshaped_ = true; }

    void Push();
    void Pull();

    const std::vector<ColliderProxy*>& Colliders() const { return colliders_; }
    /// The collider behind a child of the simulated shape.
    ColliderProxy& ColliderAt(int child) const;
    /// The centre of mass from the object, along the object's axes.
    Vec3 Center() const { return center_; }
    btRigidBody& Simulated() { return simulated_; }

private:
    btTransform Pose() const;
    void Reshape();

    RigidBody& owner_;
    std::vector<ColliderProxy*> colliders_;
    std::vector<ColliderProxy*> solids_;  ///< In the order of the compound's children.
    btEmptyShape nothing_;
    std::unique_ptr<btCompoundShape> compound_;
    btRigidBody simulated_{1, nullptr, &nothing_};
    Vec3 center_{};
    btVector3 unitInertia_{1, 1, 1};
    bool reshaped_ = true;
};

}  // namespace vq
