/*
 * Tests a ray or a moving sphere against one collider, and two collision objects against each
 * other. Both casts first cut the ray down to the stretch near the collider's bounds, let Bullet
 * test that, and turn the hit's fraction back into a distance along the whole ray. Rays at boxes
 * are solved directly instead.
 */
#include "engine/physics/bullet/narrow_phase.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/bullet/physics_world.h"

namespace vq {
namespace {

/// The stretch of a ray's line that lies in a box.
struct Passage {
    float entry = -kInfinity;
    float exit = kInfinity;
    Vec3 normal{};  ///< Of the side that it enters by.
};

// Cuts the line with the box's three pairs of sides: it enters at the latest near side and leaves
// at the earliest far one. For a box from (2, 1, -1) to (4, 3, 1) and a ray from the origin along
// (0.6, 0.8, 0), x gives 3.33 to 6.67 and y 1.25 to 3.75. The passage is 3.33 to 3.75, entered by
// the side that faces -x.
std::optional<Passage> PassThrough(const Bounds& box, Ray ray) {
    Passage passage;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], direction = ray.direction[axis];
        // A ray parallel to these sides is either between them or misses. Dividing would give NaN
        // for an origin exactly on a side.
        if (direction == 0) {
            if (origin < box.min[axis] || origin > box.max[axis]) return {};
            continue;
        }
        // The braces matter: this form of `minmax` returns values, while the one with two
        // arguments would return references to temporaries.
        const auto [near, far] =
            std::minmax({(box.min[axis] - origin) / direction, (box.max[axis] - origin) / direction});
        if (near > passage.entry) {
            passage.entry = near;
            passage.normal = Vec3(0);
            passage.normal[axis] = -Sign(direction);
        }
        passage.exit = std::min(passage.exit, far);
    }
    // The exit is still infinite only if the direction is zero on every axis, which counts as a
    // miss.
    return passage.entry <= passage.exit && passage.exit < kInfinity ? std::optional(passage) : std::nullopt;
}

/// The part of a cast that can reach `target`. Bullet's error grows with a cast's length, so it gets no more.
std::optional<Passage> NearPart(const ColliderProxy& target, Ray ray, float radius, float distance) {
    if (target.WorldBounds().IsEmpty()) return {};
    // Grown by the radius because it is the sphere's centre that travels along the ray. The extra
    // slack also gives a flat collider's bounds some depth, as a part of no length is rejected
    // below.
    auto part = PassThrough(target.WorldBounds().Grown(radius + 0.1f), ray);
    if (!part) return {};
    // The part stays within the cast: a passage from -2 to 6 with a distance of 4 becomes 0 to 4.
    // One wholly behind the start ends up with its exit before its entry and is dropped.
    part->entry = std::max(part->entry, 0.0f);
    part->exit = std::min(part->exit, distance);
    return part->entry < part->exit ? part : std::nullopt;
}

/// Boxes are floors, and Bullet's iterative ray test would give a wide one a trembling height and normal.
std::optional<RayHit> CastAtBox(const ColliderProxy& target, Ray ray, float distance) {
    const btTransform& pose = target.Solid().getWorldTransform();
    // The cast holds only for box shapes, which the caller has to check first.
    const Vec3 half = FromBullet(static_cast<const btBoxShape&>(*target.Shape().solid).getHalfExtentsWithMargin());
    // A vector times the basis is turned by the inverse rotation. Lengths are kept, so distances
    // found in the box's space hold in the world too.
    const Ray local{FromBullet(pose.invXform(ToBullet(ray.origin))),
                    FromBullet(ToBullet(ray.direction) * pose.getBasis())};
    const auto passage = PassThrough({-half, half}, local);
    // A negative entry means that the ray starts inside the box or has left it behind; neither is
    // a hit.
    if (!passage || passage->entry < 0 || passage->entry > distance) return {};
    return RayHit{&target.owner, ray.At(passage->entry), FromBullet(pose.getBasis() * ToBullet(passage->normal)),
                  passage->entry};
}

btCollisionObject* Unconst(const btCollisionObject& object) {
    return const_cast<btCollisionObject*>(&object);
}

}  // namespace

std::optional<RayHit> CastRay(const ColliderProxy& target, Ray ray, float distance) {
    const auto part = NearPart(target, ray, 0, distance);
    if (!part) return {};
    const btCollisionObject& solid = target.Solid();
    // The box test gets the whole ray, since its result is measured from the ray's own origin.
    if (solid.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) return CastAtBox(target, ray, distance);

    const btTransform from = ToBullet(ray.At(part->entry), kIdentity), to = ToBullet(ray.At(part->exit), kIdentity);
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    // A height field's triangles have no reliable winding, but its underside is told by the normal.
    if (!target.IsHeightField()) result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionWorld::rayTestSingle(from, to, Unconst(solid), solid.getCollisionShape(), solid.getWorldTransform(),
                                    result);
    if (!result.hasHit()) return {};
    const Vec3 normal = Normalize(FromBullet(result.m_hitNormalWorld));
    if (target.IsHeightField() && normal.y < 0) return {};
    // The fraction is of the shortened part: 0.25 of a part from 3 to 5 is a distance of 3.5.
    return RayHit{&target.owner, FromBullet(result.m_hitPointWorld), normal,
                  Lerp(part->entry, part->exit, result.m_closestHitFraction)};
}

std::optional<RayHit> CastSphere(const ColliderProxy& target, Ray ray, float radius, float distance) {
    const auto part = NearPart(target, ray, radius, distance);
    if (!part) return {};
    const btCollisionObject& solid = target.Solid();
    const btTransform from = ToBullet(ray.At(part->entry), kIdentity), to = ToBullet(ray.At(part->exit), kIdentity);
    btSphereShape sphere(radius);
    btCollisionObject start;
    start.setCollisionShape(&sphere);
    start.setWorldTransform(from);
    // A sphere that already touches a convex shape where it starts does not hit it. This concerns
    // only the cast's true start: where the part begins later, the grown bounds leave the sphere
    // at least 0.1 short of the collider.
    if (solid.getCollisionShape()->isConvex() && Touch(start, solid)) return {};

    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, Unconst(solid), solid.getCollisionShape(),
                                        solid.getWorldTransform(), result, /*allowedPenetration=*/0);
    if (!result.hasHit()) return {};
    return RayHit{&target.owner, FromBullet(result.m_hitPointWorld), Normalize(FromBullet(result.m_hitNormalWorld)),
                  Lerp(part->entry, part->exit, result.m_closestHitFraction)};
}

bool Touch(const btCollisionObject& a, const btCollisionObject& b) {
    struct : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet may also report points that are still apart, so only a distance of zero or
            // less counts, and one such point is enough.
            touching |= point.getDistance() <= 0;
            return 0;
        }
        bool touching = false;
    } result;
    PhysicsWorld::Get().dynamics.contactPairTest(Unconst(a), Unconst(b), result);
    return result.touching;
}

}  // namespace vq
