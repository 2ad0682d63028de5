#pragma once

#include <memory>

#include "art/sounds/sound_layers.h"
#include "engine/audio/audio_clip.h"

namespace vq::art {

/// Generates a sound by mixing layers.
struct SynthSound {
    float length = 1;   ///< Seconds.
    bool loop = false;  ///< Make the end run seamlessly into the start.
    float peak = 0.7f;  ///< Level of the loudest sample.
    float reverb = 0;   ///< Level of the room's reflections.
    int seed = 1;
    std::vector<ToneLayer> tones;
    std::vector<NoiseLayer> noises;
    std::vector<BubbleLayer> bubbles;
    std::vector<VoiceLayer> voices;
    RECORD(SynthSound, length, loop, peak, reverb, seed, tones, noises, bubbles, voices);

    std::shared_ptr<AudioClip> Build() const;

private:
    std::vector<float> Mix() const;
};

}  // namespace vq::art
