#pragma once

#include <span>
#include <vector>

namespace vq::art {

/// Samples per second of every synthesised sound.
constexpr float kSampleRate = 32000;

/// The number of samples in `seconds`.
inline size_t SampleCount(float seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

/// Reads `points`, evenly spaced from 0 to 1, at `share`. An empty contour is 1 throughout.
float ReadContour(std::span<const float> points, float share);

/// A resonant two-pole filter that stays stable while its frequency sweeps.
class Resonator {
public:
    struct Output {
        float low, band;
    };

    /// `sharpness` is the filter's Q: 0.7 is flat, 10 rings.
    void Tune(float hertz, float sharpness);
    Output Filter(float sample);

private:
    float gain_ = 0, damping_ = 1, scale_ = 1;
    float band_ = 0, low_ = 0;
};

/// Adds the reflections of a soft room; `amount` is their level beside the dry sound.
void AddReverb(std::vector<float>& samples, float amount);
/// Blends the last `overlap` samples into the first and drops them, so that the end runs into the start.
void CloseLoop(std::vector<float>& samples, size_t overlap);
/// Fades the last moments, so that a sound never ends in a click.
void FadeOut(std::vector<float>& samples);
/// Scales the sound so that its loudest sample is `peak`.
void Normalise(std::vector<float>& samples, float peak);

}  // namespace vq::art
