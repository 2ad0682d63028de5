/*
 * Gathers the shakes of all sources in one shared list, from which each listener adds those still
 * running to its shot in the noise stage, weakened by age and distance. Finished ones are skipped
 * there and removed at the next send.
 */
#include "kits/vcam/camera_impulse.h"

#include "engine/physics/collider.h"

namespace vq {
namespace {

struct Impulse {
    Ref<CollisionImpulseSource> source;
    Vec3 origin;
    float strength;
    double startTime;

    float Age() const { return static_cast<float>(Time::Now() - startTime); }
    // The source and its signal are tested first, since the age test reads the source's duration.
    bool IsOver() const { return !source || !source->signal || Age() >= source->duration; }
};

std::vector<Impulse> impulses;

}  // namespace

void CollisionImpulseSource::Send(float strength) {
    std::erase_if(impulses, [](const Impulse& impulse) { return impulse.IsOver(); });
    if (strength > 0) impulses.push_back({this, Object().Position(), strength, Time::Now()});
}

// With `impactSpeeds` of 3 and 15, a hit at 9 has strength 0.5; one at 3 has 0, which `Send`
// drops.
void CollisionImpulseSource::OnCollisionEnter(const Collision& collision) {
    // Only the speed into the surface counts, or every touch of the ground at a gallop would be a crash.
    Send(InverseLerp(impactSpeeds.x, impactSpeeds.y, std::abs(Dot(collision.relativeVelocity, collision.normal))));
}

void ImpulseListener::OnStage(VirtualCamera&, CameraStage stage, CameraState& state, float) {
    if (stage != CameraStage::Noise) return;
    for (const Impulse& impulse : impulses) {
        if (impulse.IsOver()) continue;
        const CollisionImpulseSource& source = *impulse.source;
        // The bounds run backwards, so this falls from 1 at the start to 0 at `duration`.
        const float fading = SmoothStep(source.duration, 0, impulse.Age());
        const float nearness = SmoothStep(source.range, 0, Distance(impulse.origin, state.rawPosition));
        source.signal->Shake(state, impulse.Age(), gain * source.amplitude * impulse.strength * fading * nearness);
    }
}

}  // namespace vq
