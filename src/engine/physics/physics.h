#pragma once

#include "engine/physics/collider.h"

namespace vq {

/// What a cast can hit.
struct CastFilter {
    LayerMask layers = LayerMask::All();
    bool triggers = false;
    const RigidBody* except = nullptr;  ///< Usually the caster's own.
};

/// Questions about the scene's colliders, answered for the poses that their objects have now.
///
/// A cast gives the nearest hit, and ignores a collider that it starts in. Directions need not be unit vectors.
class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    static std::optional<RayHit> Raycast(Ray ray, float distance = kInfinity, CastFilter filter = {});
    static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, CastFilter filter = {});
    static std::optional<RayHit> SphereCast(Ray ray, float radius, float distance, CastFilter filter = {});
    /// One answer for each ray. A long batch is cast on all the cores that the process may use.
    static std::vector<std::optional<RayHit>> RaycastBatch(std::span<const Ray> rays, float distance,
                                                           CastFilter filter = {});

    /// Each collider that touches the shape, once and in the order in which they were enabled. Triggers count.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
    static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = kIdentity,
                                             LayerMask layers = LayerMask::All());

    /// The surface of the height field that lies above or below `point`. Nothing belongs under it.
    static std::optional<RayHit> LandAt(Vec3 point);
};

}  // namespace vq
