/*
 * Checks an animal's footing when the scene starts, then watches the ground each frame. The
 * markers follow this object's own downward ray, while the logging follows the hip ray that the
 * animal controller keeps.
 */
#include "game/debug/rayc.h"

#include "base/log.h"
#include "engine/physics/physics.h"

namespace vq {
namespace {

std::string Show(Vec3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

}  // namespace

void rayc::OnSceneStart() {
    Footing& footing = anim->footing;
    for (const AnimalPivot& pivot : footing.pivots) {
        Log::Info("sanity: {} {} {}", pivot.name, Show(pivot.position), ToLower(pivot.name) == "hip");
    }
    if (footing.hip) return;
    Log::Info("sanity: trash null count:{}", footing.pivots.size());
    // Index 1, the second pivot, stands in for a missing hip, so there must be at least two.
    if (footing.pivots.size() >= 2) footing.hip = 1;
}

void rayc::OnFrame() {
    // When the ray misses, both markers stay where they were.
    if (const auto hit = Physics::Raycast({Object().Position(), -Object().Up()})) {
        t1->SetPose(hit->point, LookRotation(hit->normal));
        t2->SetPose(hit->point, LookRotation(Cross(hit->normal, Object().Right())));
    }
    const std::optional<RayHit>& hip = anim->footing.hipHit;
    // For unit normals, 0.9 is a tilt of about 26 degrees. The stored normal starts at zero, so
    // the first hip hit is logged.
    if (!hip || std::abs(Dot(lnornm, hip->normal)) >= 0.9f) return;
    LogFooting();
    // Changes only after a log, so a slow tilt adds up until it passes the limit.
    lnornm = hip->normal;
}

void rayc::LogFooting() const {
    const Footing& footing = anim->footing;
    // Reads the hip hit unchecked: callers must have made sure of it, as OnFrame does. A missing
    // chest hit is logged as a default one.
    const RayHit hip = *footing.hipHit, chest = footing.chestHit.value_or(RayHit{});
    const auto pivot = [&](std::optional<size_t> index) {
        return Show(index ? footing.pivots[*index].position : Vec3(0));
    };
    Log::Info("norm {} {}", Show(hip.normal), footing.orientToGround);
    Log::Info("Grounded:{} up:{} slope:{} norm:{} upcev:{} usecostom:{}", anim->IsGrounded(), Show(Object().Up()),
              footing.Slope(), Show(footing.SurfaceNormal()), Show(anim->Up()), footing.customAlignment);
    Log::Info("haspivot: {} haship:{}", footing.chest.has_value(), footing.hip.has_value());
    Log::Info("chestray:{},{} hipray:{},{}", Show(chest.point), Show(chest.normal), Show(hip.point), Show(hip.normal));
    Log::Info("chestpiv:{} hippiv:{}", pivot(footing.chest), pivot(footing.hip));
}

}  // namespace vq
