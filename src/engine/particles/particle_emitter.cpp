/*
 * Emits particles, moves and ages them, and evaluates their size and colour. The frame loop drives
 * `Step` through `OnAfterFrame` until `Simulate` takes over; `Begin` hands control back. A step
 * first moves the living, then emits the whole particles in `owed_` and carries the fraction
 * forward. Play, stop, clear and simulate reach the emitters below through `ForEachEmitter`,
 * whereas `EmitAt` acts on this one alone.
 */
#include "engine/particles/particle_emitter.h"

namespace vq {
namespace {

void ForEachEmitter(SceneObject& object, const auto& visit) {
    if (auto* emitter = object.GetComponent<ParticleEmitter>()) visit(*emitter);
    // An inactive child hides its whole branch, even active objects further down.
    for (SceneObject* child : object.Children()) {
        if (child->IsActive()) ForEachEmitter(*child, visit);
    }
}

/// A smooth push that differs from place to place and from particle to particle.
Vec3 Swirl(const Particle& particle) {
    // The lifetime stays fixed during a life, so it serves as the particle's own phase; particles
    // with equal lifetimes differ by place and age alone.
    const Vec3 place = particle.position * 0.7f + particle.lifetime * 40 + particle.age * 2;
    return {std::sin(place.y), std::sin(place.z) / 2, std::sin(place.x)};
}

}  // namespace

void ParticleEmitter::Play() {
    ForEachEmitter(Object(), [](ParticleEmitter& emitter) { emitter.Begin(); });
}

void ParticleEmitter::Stop() {
    ForEachEmitter(Object(), [](ParticleEmitter& emitter) { emitter.playing_ = false; });
}

void ParticleEmitter::Clear() {
    ForEachEmitter(Object(), [](ParticleEmitter& emitter) { emitter.particles_.clear(); });
}

void ParticleEmitter::Restart() {
    // `Begin` leaves a running emitter's clock as it is, so without stopping first the burst would
    // not come again.
    Stop();
    Clear();
    Play();
}

void ParticleEmitter::Simulate(float seconds) {
    ForEachEmitter(Object(), [seconds](ParticleEmitter& emitter) {
        emitter.steppedByHand_ = true;
        emitter.Step(seconds);
    });
}

void ParticleEmitter::EmitAt(int count, std::optional<Vec3> position, std::optional<Vec3> velocity) {
    const SceneObject& object = Object();
    // The floor of 0 keeps a negative limit from turning into a huge unsigned size.
    particles_.reserve(std::max(maxParticles, 0));
    for (int i = 0; i < count && std::ssize(particles_) < maxParticles; ++i) {
        const Ray way = shape.Pick(random_);
        Particle particle{.position = way.origin,
                          .velocity = way.direction * Between(speed),
                          .lifetime = std::max(Between(lifetime), 1e-3f),
                          .startSize = Between(size),
                          .rotation = Between(rotation),
                          .spin = Between(spin),
                          .startColor = colors.empty() ? kWhite : random_.Pick(colors)};
        if (space == Space::World) {
            // The matrix turns and scales the offset within the shape but does not move it, so
            // `position` can replace the object's own. Velocity is only rotated: scale does not
            // change speed.
            particle.position =
                TransformVector(object.LocalToWorld(), particle.position) + position.value_or(object.Position());
            particle.velocity = velocity.value_or(object.Rotation() * particle.velocity);
        } else {
            if (position) particle.position += object.PointToLocal(*position);
            if (velocity) particle.velocity = object.DirectionToLocal(*velocity);
        }
        particles_.push_back(particle);
    }
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
    return particle.startSize * sizeOverLife.Evaluate(particle.Progress());
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    return particle.startColor.WithAlpha(particle.startColor.a * Clamp01(alphaOverLife.Evaluate(particle.Progress())));
}

void ParticleEmitter::OnEnable() {
    static uint64_t enabled = 0;
    // Successive enablings get different seeds, so emitters with equal settings do not mirror each
    // other.
    random_ = Random(++enabled);
    if (playOnEnable) Begin();
}

void ParticleEmitter::OnDisable() {
    playing_ = false;
    particles_.clear();
}

void ParticleEmitter::OnAfterFrame() {
    if (!steppedByHand_) Step(Time::Delta());
}

void ParticleEmitter::Begin() {
    steppedByHand_ = false;
    // Playing a running emitter must not reset its clock, or the burst would repeat.
    if (std::exchange(playing_, true)) return;
    played_ = 0;
    owed_ = 0;
}

void ParticleEmitter::Step(float seconds) {
    if (seconds <= 0) return;
    // Runs even when stopped, so living particles finish, and before emission, so newborns are not
    // aged in their first step.
    Move(seconds);
    if (!playing_) return;

    // The burst waits for the first step, by when whoever made the effect has put it in its place.
    if (emitting) owed_ += rate * seconds + (played_ == 0 ? burst : 0);
    // At a rate of 50 and steps of 1/60 s, 0.83 is owed and none is born; the next step owes 1.67,
    // bears one and keeps 0.67. Particles refused by `maxParticles` are not owed again.
    const int due = FloorToInt(owed_);
    owed_ -= due;
    Emit(due);
    played_ += seconds;
    if (duration > 0 && played_ >= duration) playing_ = false;
}

void ParticleEmitter::Move(float seconds) {
    // The exponential share makes drag independent of frame rate: a drag of 1 keeps about 37% of
    // the speed after one second.
    const float kept = 1 - EaseShare(drag, seconds);
    for (Particle& particle : particles_) {
        const Vec3 push = turbulence > 0 ? acceleration + Swirl(particle) * turbulence : acceleration;
        particle.velocity = particle.velocity * kept + push * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // Erasing after ageing means that those left have a progress below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

}  // namespace vq
