#pragma once

#include <optional>

#include "engine/content/asset.h"
#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace vq {

class ColliderProxy;
struct ColliderShape;
class RigidBody;

/// How a surface grips and bounces. Where two meet, their values are multiplied.
class PhysicsMaterial : public Asset {
public:
    float staticFriction = 0.8f;  ///< Exactly 0 is ice.
    float bounciness = 0;
    RECORD(PhysicsMaterial, staticFriction, bounciness);
};

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;  ///< How far the ray, or the sphere's centre, went.
};

/// A touch of two solid colliders, as seen by one of them.
struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;            ///< Away from `other`.
    Vec3 relativeVelocity;  ///< Of `other`, before the touch changed it.
    float impulse;          ///< In this step, newton seconds.
};

/// A shape that casts hit and bodies bump into. It belongs to the nearest `RigidBody` on or above its object, and is
/// immovable without one. It follows every change of its object's pose at once.
///
/// The trigger and collision callbacks go to the components on its object and on its body's. They need a body on at
/// least one side. A collider that is switched off or destroyed leaves without an exit.
class Collider : public Component {
public:
    static constexpr int kCreationOrder = kPlatformOrder;

    bool isTrigger = false;  ///< Reports what enters it and stops nothing.
    std::shared_ptr<PhysicsMaterial> material;
    COMPONENT(Collider, isTrigger, material);

    Collider();
    ~Collider() override;

    /// Call it after changing a field of a running collider.
    void Rebuild();

    RigidBody* AttachedBody() const;
    bool IsIce() const { return material && material->staticFriction == 0; }
    /// Empty unless it is running.
    Bounds WorldBounds() const;
    /// A ray against this collider alone.
    std::optional<RayHit> Raycast(Ray ray, float distance = kInfinity) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override { Rebuild(); }

private:
    friend class ColliderProxy;

    /// Leaves `shape` empty when there is nothing to collide with. `scale` is the object's in the world.
    virtual void Build(ColliderShape& shape, Vec3 scale) const = 0;

    std::unique_ptr<ColliderProxy> proxy_;  ///< While it is running.
};

}  // namespace vq
