/*
 * Enters the audio source component in the content registry.
 */
#include "engine/audio/audio_source.h"
#include "engine/content/registry.h"

namespace vq {

void RegisterAudioTypes() {
    RegisterTypes<AudioSource>();
}

}  // namespace vq
