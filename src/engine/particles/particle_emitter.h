#pragma once

#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/particles/particle.h"
#include "engine/scene/component.h"

namespace vq {

/// Gives birth to particles and moves them. A `ParticleRenderer` on the same object draws them.
///
/// Where a field is a pair, each particle gets a random value between the two; content may write one number for both.
class ParticleEmitter : public Component {
public:
    static constexpr int kCreationOrder = kPlatformOrder;

    enum class Space {
        World,  ///< Particles stay behind when the emitter moves.
        Local,  ///< They move, turn and scale with it.
    };

    bool playOnEnable = true;
    bool emitting = true;  ///< Switches `rate` and `burst`; living particles go on either way.
    float rate = 0;        ///< Particles per second.
    int burst = 0;         ///< Particles at the moment that it starts to play.
    float duration = 0;    ///< Seconds after which it stops by itself; 0 for never.
    int maxParticles = 200;
    Space space = Space::World;
    EmitterShape shape;

    Vec2 lifetime{1};  ///< Seconds.
    Vec2 speed{1};
    Vec2 size{0.2f};
    Vec2 rotation{0};                   ///< Degrees.
    Vec2 spin{0};                       ///< Degrees per second.
    std::vector<Color> colors{kWhite};  ///< Each particle takes one.

    Vec3 acceleration{};   ///< Gravity and wind.
    float drag = 0;        ///< Rate at which speed is lost, per second.
    float turbulence = 0;  ///< Strength of a swirling acceleration.
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife = Curve::Linear(0.6f, 1, 1, 0);
    TextureSheet sheet;

    COMPONENT(ParticleEmitter, playOnEnable, emitting, rate, burst, duration, maxParticles, space, shape, lifetime,
              speed, size, rotation, spin, colors, acceleration, drag, turbulence, sizeOverLife, alphaOverLife, sheet);

    /// Starts the flow, unless it is running, and hands stepping back to the frame loop.
    /// This and the next four act on the emitters below this one too.
    void Play();
    /// Ends the flow; living particles finish their lives.
    void Stop();
    /// Removes the living particles.
    void Clear();
    /// Clears, and plays from the beginning.
    void Restart();
    /// Advances by `seconds`. The frame loop then leaves the emitter alone until the next `Play`.
    void Simulate(float seconds);
    bool IsPlaying() const { return playing_; }

    /// Adds up to `count` particles, whether or not it is playing or emitting.
    void Emit(int count) { EmitAt(count, std::nullopt); }
    /// The same with the shape around `position`, and `velocity` in place of the emitter's own; both in the world.
    void EmitAt(int count, std::optional<Vec3> position, std::optional<Vec3> velocity = std::nullopt);

    std::span<const Particle> Particles() const { return particles_; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    OPERATIONS(Play, Stop, Clear, Restart, Emit);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    void Begin();
    void Step(float seconds);
    void Move(float seconds);
    float Between(Vec2 range) { return random_.Range(range.x, range.y); }

    std::vector<Particle> particles_;
    /// Its own, so that what is on screen has no effect on the game's dice.
    Random random_{0};
    bool playing_ = false;
    bool steppedByHand_ = false;
    float played_ = 0;  ///< Seconds.
    float owed_ = 0;    ///< Particles due but not yet born.
};

}  // namespace vq
