/*
 * Small prop behaviours that place or animate things by script: a rope line, an emitter stepped
 * with physics, a leaning flame and children set on the ground. Flame and ground placement compare
 * the present pose with a remembered one, while the rope is worked out just when `setposes` runs.
 */
#include "game/world/effects/prop_effects.h"

#include "engine/particles/particle_emitter.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"

namespace vq {

void BasicRope::setposes() {
    if (!target) return;
    LineRenderer& lr = Require<LineRenderer>();
    lr.worldSpace = !localspace;
    lr.points = {Object().Position(), target->Position()};
    // In local space the object is the origin, so both points are replaced. A target that moves
    // afterwards needs another `setposes`.
    if (localspace) lr.points = {Vec3(0), Object().PointToLocal(target->Position())};
}

void FixedTimeParticleSystem::OnCreate() {
    Require<ParticleEmitter>().Play();
}

void FixedTimeParticleSystem::Restart() {
    Require<ParticleEmitter>().Restart();
    playing = true;
}

void FixedTimeParticleSystem::BurstParticle() {
    if (!Object().IsActive()) return;
    Require<ParticleEmitter>().EmitAt(30, std::nullopt, kDown);
    Require<ParticleEmitter>().Play();
}

void FixedTimeParticleSystem::OnPhysicsStep() {
    // Advances the emitter by the physics step; `Stop` ends this stepping and leaves the emitter
    // itself alone.
    if (playing) Require<ParticleEmitter>().Simulate(Time::Delta());
}

void FireMovement::OnPhysicsStep() {
    const Vec3 place = Object().Position();
    // The old position minus the new one points against the movement. Moving 0.02 in a step of
    // 0.02 s gives 2 after scaling, of which 0.04 is blended in. The cap of 0.5 limits the tilt to
    // about 27 degrees.
    ll = Flat(ClampLength(Lerp(ll, (std::exchange(lpos, place) - place) * 100.0f, Time::Delta()), 0.5f));
    Object().SetRotation(FromToRotation(kUp, kUp + ll));
}

void RaycastTransform::OnFrame() {
    // `lastPose_` starts empty, so the first frame counts as a move. A child that moves by itself
    // does not trigger a new placement.
    if (std::exchange(lastPose_, Object().LocalToWorld()) == Object().LocalToWorld()) return;
    for (SceneObject* child : Object().Children()) {
        // The ray starts at the child's x and z but at this object's height. A child with nothing
        // within 500 below that keeps its pose.
        const auto hit = Physics::Raycast({Flat(child->Position()) + kUp * Object().Position().y, kDown}, 500);
        if (hit) child->SetPose(hit->point + hit->normal * offset, FromToRotation(kUp, hit->normal));
    }
}

}  // namespace vq
