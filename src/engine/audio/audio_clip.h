#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/content/asset.h"

namespace vq {

/// A mono sound.
class AudioClip : public Asset {
public:
    /// `samples` run from -1 to 1; `sampleRate` is in samples per second.
    AudioClip(std::span<const float> samples, int sampleRate);

    std::span<const int16_t> Samples() const { return samples_; }
    int SampleRate() const { return sampleRate_; }
    /// In seconds.
    float Length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

private:
    std::vector<int16_t> samples_;
    int sampleRate_;
};

}  // namespace vq
