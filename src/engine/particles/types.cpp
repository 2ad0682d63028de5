/*
 * Registers the emitter and its renderer through one `RegisterTypes` call.
 */
#include "engine/content/registry.h"
#include "engine/particles/particle_renderer.h"

namespace vq {

void RegisterParticleTypes() {
    RegisterTypes<ParticleEmitter, ParticleRenderer>();
}

}  // namespace vq
