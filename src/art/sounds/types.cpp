/*
 * Registers `SynthSound` as a type with the content registry.
 */
#include "art/sounds/synth_sound.h"
#include "engine/content/registry.h"

namespace vq {

void RegisterSoundTypes() {
    RegisterTypes<art::SynthSound>();
}

}  // namespace vq
