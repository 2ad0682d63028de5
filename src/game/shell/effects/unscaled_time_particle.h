#pragma once

#include "engine/particles/particle_emitter.h"

namespace vq {

/// Keeps the emitter on its object running in real time, whatever the game's time does.
class UnscaledTimeParticle : public Component {
public:
    COMPONENT(UnscaledTimeParticle);

    /// Until it is next enabled. Living particles finish their lives.
    void DisableEmit() {
        if (particleSystem) particleSystem->emitting = false;
    }
    OPERATIONS(DisableEmit);

private:
    void OnCreate() override { particleSystem = &Require<ParticleEmitter>(); }
    void OnEnable() override {
        particleSystem->emitting = true;
        particleSystem->Play();
    }
    void OnFrame() override { particleSystem->Simulate(Time::UnscaledDelta()); }

    Ref<ParticleEmitter> particleSystem;
};

}  // namespace vq
