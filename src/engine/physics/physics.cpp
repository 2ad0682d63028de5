/*
 * Answers casts and overlaps in two stages: the physics world lists the colliders near the query,
 * then an exact test is made on each that passes the filter. All casts go through `Nearest`, which
 * normalizes the direction and limits the distance. A batch shares its rays among threads that
 * each run the ordinary `Raycast`.
 */
#include "engine/physics/physics.h"

#include <sched.h>

#include <atomic>
#include <thread>

#include "engine/physics/bullet/narrow_phase.h"
#include "engine/physics/bullet/physics_world.h"

namespace vq {
namespace {

/// Stands in for an unlimited distance, in metres.
constexpr float kFarthest = 1e5f;
/// Rays that one thread of a batch takes at a time; fewer than this in all are cast on the calling thread alone.
constexpr size_t kRaysATurn = 1024;

/// The cores that this process may run on.
unsigned Cores() {
    cpu_set_t set;
    // `hardware_concurrency` may return 0 when the count is unknown, hence the lower bound.
    if (sched_getaffinity(0, sizeof set, &set) != 0) return std::max(1u, std::thread::hardware_concurrency());
    return std::max(1, CPU_COUNT(&set));
}

// Without the null test, a null `except` would turn away every proxy whose body is null too.
bool Admits(const CastFilter& filter, const ColliderProxy& proxy) {
    return filter.layers.Contains(proxy.owner.Object().layer) && (filter.triggers || !proxy.owner.isTrigger) &&
           !(filter.except && proxy.Body() == filter.except);
}

/// `cast(proxy, ray, distance)` tries one collider; `radius` is the thickness of what is cast.
template <class Cast>
std::optional<RayHit> Nearest(Ray ray, float radius, float distance, Cast cast) {
    ray.direction = Normalize(ray.direction);
    // Written as a negation so that a distance that is not a number is refused as well.
    if (ray.direction == Vec3(0) || !IsFinite(ray.origin) || !(distance > 0)) return {};
    distance = std::min(distance, kFarthest);
    std::optional<RayHit> nearest;
    for (const ColliderProxy* proxy : PhysicsWorld::Get().Along(ray, radius, distance)) {
        // Each hit shortens the reach of the casts after it: once something is hit at 12 m, the
        // next collider is tried only up to 12 m. The candidates can therefore come in any order.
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
    // Two equal points make a distance of 0, which `Nearest` answers with no hit.
    return Raycast({from, to - from}, Distance(from, to), filter);
}

std::optional<RayHit> Physics::SphereCast(Ray ray, float radius, float distance, CastFilter filter) {
    return Nearest(ray, radius, distance, [&](const ColliderProxy& proxy, Ray unit, float reach) {
        return Admits(filter, proxy) ? CastSphere(proxy, unit, radius, reach) : std::nullopt;
    });
}

std::vector<std::optional<RayHit>> Physics::RaycastBatch(std::span<const Ray> rays, float distance, CastFilter filter) {
    std::vector<std::optional<RayHit>> hits(rays.size());
    // Done before any helper starts, as all the threads read the same world.
    PhysicsWorld::Get().CatchUp();
    std::atomic<size_t> next = 0;
    const auto cast = [&] {
        // Each thread claims the next turn until none is left. With 2500 rays the turns begin at
        // 0, 1024 and 2048, and the last ends at 2500. No index is given out twice, so `hits`
        // needs no lock.
        for (size_t first = next.fetch_add(kRaysATurn); first < rays.size(); first = next.fetch_add(kRaysATurn)) {
            for (size_t i = first; i < std::min(first + kRaysATurn, rays.size()); ++i)
                hits[i] = Raycast(rays[i], distance, filter);
        }
    };
    // The calling thread works too and is taken off: 2500 rays on eight cores give min(8, 2 + 1) -
    // 1 = 2 helpers.
    const size_t helpers = std::min<size_t>(Cores(), rays.size() / kRaysATurn + 1) - 1;
    {
        // Leaving this block joins the threads, so `hits` is complete before it is returned.
        std::vector<std::jthread> threads;
        for (size_t i = 0; i < helpers; ++i) threads.emplace_back(cast);
        cast();
    }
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
    // The ray starts 2000 m above the point and runs 4000 m down, because a height field is only
    // hit from above. It so finds land up to 2000 m over or under the point.
    return Nearest({point + kUp * kSky, kDown}, 0, 2 * kSky, [](const ColliderProxy& proxy, Ray ray, float reach) {
        return proxy.IsHeightField() ? CastRay(proxy, ray, reach) : std::nullopt;
    });
}

}  // namespace vq
