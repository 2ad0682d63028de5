/*
 * Stores float samples as 16-bit integers.
 */
#include "engine/audio/audio_clip.h"

#include "engine/math/scalar.h"

namespace vq {

AudioClip::AudioClip(std::span<const float> samples, int sampleRate) : sampleRate_(sampleRate) {
    samples_.reserve(samples.size());
    // Without the clamp, 1.5 would scale to about 49150, which 16 bits cannot hold.
    for (const float sample : samples) samples_.push_back(static_cast<int16_t>(Clamp(sample, -1, 1) * INT16_MAX));
}

}  // namespace vq
