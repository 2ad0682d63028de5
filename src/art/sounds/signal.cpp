/*
 * Shapes sound held as float samples. The resonator works sample by sample and remembers the last
 * one, while the reverb, loop, fade and level functions change a whole buffer in place.
 */
#include "art/sounds/signal.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"

namespace vq::art {

float ReadContour(std::span<const float> points, float share) {
    if (points.empty()) return 1;
    const float place = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    const auto before = static_cast<size_t>(place);
    // Reached at a share of 1 or with a single point, where there is no next point to blend
    // towards.
    if (before + 1 >= points.size()) return points.back();
    return points[before] + (points[before + 1] - points[before]) * (place - static_cast<float>(before));
}

void Resonator::Tune(float hertz, float sharpness) {
    // The cap stays below half the sample rate, where the tangent would shoot up to infinity. The
    // filter's memory is left alone, so it can be retuned mid-sound.
    gain_ = std::tan(kPi * std::min(hertz / kSampleRate, 0.45f));
    damping_ = 1 / sharpness;
    scale_ = 1 / (1 + gain_ * (gain_ + damping_));
}

Resonator::Output Resonator::Filter(float sample) {
    const float band = scale_ * (band_ + gain_ * (sample - low_));
    const float low = low_ + gain_ * band;
    band_ = 2 * band - band_;
    low_ = 2 * low - low_;
    return {low, band * damping_};
}

void AddReverb(std::vector<float>& samples, float amount) {
    // No delay is a multiple of another, so that the echoes smear instead of ringing on one note.
    constexpr size_t kDelays[] = {809, 947, 1187, 1361, 1601, 1873};
    constexpr float kFeedback = 0.68f;
    constexpr float kBrightness = 0.55f;

    // Every delay line reads this copy, so none picks up the echoes another has added.
    const std::vector<float> dry = samples;
    for (const size_t delay : kDelays) {
        std::vector<float> line(delay);
        float dulled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            // Still holds what was written one delay ago, or silence on the first round, until the
            // new value replaces it below.
            float& echo = line[i % delay];
            dulled += (echo - dulled) * kBrightness;
            samples[i] += dulled * amount / std::size(kDelays);
            echo = dry[i] + dulled * kFeedback;
        }
    }
}

void CloseLoop(std::vector<float>& samples, size_t overlap) {
    // The overlap must not exceed the buffer. The new start begins as the sample that followed the
    // new end, so the jump back is seamless.
    const size_t length = samples.size() - overlap;
    for (size_t i = 0; i < overlap; ++i) {
        // Unrelated noises add up in power, not in amplitude.
        const float share = static_cast<float>(i) / static_cast<float>(overlap);
        samples[i] = samples[i] * std::sqrt(share) + samples[length + i] * std::sqrt(1 - share);
    }
    samples.resize(length);
}

void FadeOut(std::vector<float>& samples) {
    const size_t length = samples.size() / 8;
    // Counts back from the end, so the very last sample becomes 0.
    for (size_t i = 0; i < length; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
}

void Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence stays as it is, since there is no peak to divide by.
    if (loudest == 0) return;
    for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace vq::art
