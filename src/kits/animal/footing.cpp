/*
 * Casts a ray down from the hip and another from the chest, and blends the hits into clearance,
 * pitch, surface normal and supporting object. `FindPivots` has to run first, as a pivot that
 * isn't known yields no hit.
 */
#include "kits/animal/footing.h"

#include <strings.h>

#include "engine/physics/rigid_body.h"

namespace vq {
namespace {

/// A greater drop between hip and chest than this many times their distance is a brink, and not a slope.
constexpr float kBrink = 1.3f;

}  // namespace

void Footing::FindPivots() {
    for (size_t i = 0; i < pivots.size(); ++i) {
        // Case is ignored, and the last pivot of a matching name counts.
        if (strcasecmp(pivots[i].name.c_str(), "HIP") == 0) hip = i;
        if (strcasecmp(pivots[i].name.c_str(), "CHEST") == 0) chest = i;
    }
}

void Footing::Probe(const RigidBody& body) {
    const SceneObject& animal = body.Object();
    const auto feel = [&](std::optional<size_t> pivot) -> std::optional<RayHit> {
        if (!pivot) return {};
        return Physics::Raycast({animal.PointToWorld(pivots.at(*pivot).position), kDown}, kReach,
                                {.layers = layers, .except = &body});
    };
    hipHit = feel(hip);
    chestHit = feel(chest);
    if (!hipHit && !chestHit) {
        clearance_ = kReach;
        pitch_ = 0;
        normal_ = kUp;
        support_ = nullptr;
        return;
    }

    // With a single hit both pointers share it, which makes the span zero and the pitch level.
    const RayHit* back = hipHit ? &*hipHit : &*chestHit;
    const RayHit* front = chestHit ? &*chestHit : back;
    const Vec3 span = front->point - back->point;
    const float length = Length(Flat(span));
    // At a brink only the higher hit counts: with the points 1 apart, a difference of 1.5 is a
    // brink and 1.2 a slope.
    if (std::abs(span.y) > kBrink * length) back = front = span.y > 0 ? front : back;

    clearance_ = animal.Position().y - (back->point.y + front->point.y) / 2;
    // Positive is nose down, so ground rising by 1 over 1 towards the chest gives -45.
    pitch_ = back == front ? 0 : -Degrees(std::atan2(span.y, length));
    normal_ = Normalize(back->normal + front->normal);
    support_ = &back->collider->Object();
    // Kept in the support's own space, so that the spot travels with a support that moves or
    // turns.
    spotOnSupport_ = support_->PointToLocal(back->point);
    spot_ = support_->PointToWorld(spotOnSupport_);
}

}  // namespace vq
