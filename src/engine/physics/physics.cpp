#include "engine/physics/physics.h"

#include "engine/physics/bullet/narrow_phase.h"
#include "engine/physics/bullet/physics_world.h"

namespace vq {
namespace {

/// Stands in for an unlimited distance, in metres.
constexpr float kFarthest = 1e5f;

bool Admits(const CastFilter& filter, const ColliderProxy& proxy) {
    return filter.layers.Contains(proxy.owner.Object().layer) && (filter.triggers || !proxy.owner.isTrigger) &&
           !(filter.except && proxy.Body() == filter.except);
}

/// `cast(proxy, ray, distance)` tries one collider; `radius` is the thickness of what is cast.
template <class Cast>
std::optional<RayHit> Nearest(Ray ray, float radius, float distance, Cast cast) {
    ray.direction = Normalize(ray.direction);
    if (ray.direction == Vec3(0) || !IsFinite(ray.origin) || !(distance > 0)) return {};
    distance = std::min(distance, kFarthest);
    std::optional<RayHit> nearest;
    for (const ColliderProxy* proxy : PhysicsWorld::Get().Along(ray, radius, distance)) {
        if (const auto hit = cast(*proxy, ray, nearest ? nearest->distance : distance)) nearest = hit;
    }
    return nearest;
}

std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, LayerMask layers) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    std::vector<Collider*> found;
    for (const ColliderProxy* proxy : PhysicsWorld::Get().Within(BoundsOf(probe))) {
        if (layers.Contains(proxy->owner.Object().layer) && Touch(probe, proxy->Solid())) {
            found.push_back(&proxy->owner);
        }
    }
    return found;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Ray ray, float distance, CastFilter filter) {
    return Nearest(ray, 0, distance, [&](const ColliderProxy& proxy, Ray unit, float reach) {
        return Admits(filter, proxy) ? CastRay(proxy, unit, reach) : std::nullopt;
    });
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, CastFilter filter) {
    return Raycast({from, to - from}, Distance(from, to), filter);
}

std::optional<RayHit> Physics::SphereCast(Ray ray, float radius, float distance, CastFilter filter) {
    return Nearest(ray, radius, distance, [&](const ColliderProxy& proxy, Ray unit, float reach) {
        return Admits(filter, proxy) ? CastSphere(proxy, unit, radius, reach) : std::nullopt;
    });
}

std::vector<std::optional<RayHit>> Physics::RaycastBatch(std::span<const Ray> rays, float distance, CastFilter filter) {
    std::vector<std::optional<RayHit>> hits;
    hits.reserve(rays.size());
    for (const Ray& ray : rays) hits.push_back(Raycast(ray, distance, filter));
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    btSphereShape sphere(radius);
    return Overlap(sphere, ToBullet(center, kIdentity), layers);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
    btBoxShape box(ToBullet(glm::abs(halfExtents)));
    return Overlap(box, ToBullet(center, rotation), layers);
}

std::optional<RayHit> Physics::LandAt(Vec3 point) {
    constexpr float kSky = 2000;
    return Nearest({point + kUp * kSky, kDown}, 0, 2 * kSky, [](const ColliderProxy& proxy, Ray ray, float reach) {
        return proxy.IsHeightField() ? CastRay(proxy, ray, reach) : std::nullopt;
    });
}

}  // namespace vq
