/*
 * Synthesises layers of sound and adds them to a buffer that other layers share, so nothing here
 * may overwrite a sample. Each `AddTo` narrows the buffer with `Within`, then multiplies a wave or
 * filtered noise by `Envelope`. Oscillators carry their phase from sample to sample and move it
 * after use, so a sweeping pitch causes no jump. All but the tones draw from the caller's
 * `Random`, so the order of calls and draws is part of the result.
 */
#include "art/sounds/sound_layers.h"

#include <algorithm>
#include <cmath>

#include "art/sounds/signal.h"
#include "engine/math/random.h"

namespace vq::art {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kSampleTime = 1 / kSampleRate;
// The natural logarithm of 1000: after `decay` seconds the envelope has fallen to e^-6.908, or
// 0.001.
constexpr float kLogOfThousand = 6.908f;

float Share(size_t index, size_t count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// Moves a wave's phase, counted in turns, on by one sample.
void Advance(float& phase, float hertz) {
    phase += hertz * kSampleTime;
    // Wrapping keeps the phase small, as a float that grew for a whole sound would lose precision.
    // 0.95 moved on by 0.1 becomes 0.05.
    phase -= std::floor(phase);
}

/// A saw wave with its jump rounded off, which would otherwise fold back as a harsh whine.
float SoftSaw(float phase, float hertz) {
    // One sample's worth of phase on either side of the jump is bent, so that both ends meet at 0.
    // At 3200 Hz the step is 0.1, and a phase of 0.05 gives -0.9 + 0.25 = -0.65.
    const float step = hertz * kSampleTime;
    const float sinceJump = std::max(0.0f, 1 - phase / step);
    const float untilJump = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + sinceJump * sinceJump - untilJump * untilJump;
}

// `overtone` is a copy because its volume is worn down as the loop runs.
void AddOvertone(const ToneLayer& tone, std::span<float> samples, float transpose, Overtone overtone) {
    // This comes on top of the envelope's own decay. A ratio of 3 with a decay of 2 seconds loses
    // a further e^-3 per second; ratios up to 1 lose nothing extra.
    const float extraDecay = tone.decay > 0 ? std::max(0.0f, overtone.ratio - 1) * 3 / tone.decay : 0;
    const float kept = std::exp(-extraDecay * kSampleTime);
    float phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] += std::sin(phase * kTurn) * overtone.volume * tone.Envelope(i, samples.size());
        Advance(phase, ReadContour(tone.pitch, Share(i, samples.size())) * transpose * overtone.ratio);
        overtone.volume *= kept;
        if (overtone.volume < 1e-4f) return;
    }
}

void AddBubble(std::span<float> samples, float hertz, float volume) {
    constexpr float kWaves = 45;  // A bubble rings for about as many waves whatever its size.
    // Counted at the starting pitch: 450 Hz gives 0.1 seconds, or 3200 samples. The rise in pitch
    // below fits about 65 waves into that time.
    const size_t count = SampleCount(kWaves / hertz);
    float phase = 0;
    for (size_t i = 0; i < std::min(count, samples.size()); ++i) {
        const float age = Share(i, count);
        // It swells over the first 4% of its life and ends near e^-6, a 400th, so stopping there
        // is not heard as a click.
        samples[i] += std::sin(phase * kTurn) * volume * std::min(1.0f, age * 25) * std::exp(-6 * age);
        Advance(phase, hertz * (1 + 0.9f * age));
    }
}

}  // namespace

// Both ends are clamped: a layer that starts too late gets an empty span, and one that is too long
// is cut. In a sound of one second, `at` 0.5 and `delay` 0.25 start at sample 24000 and leave at
// most 8000.
std::span<float> SoundLayer::Within(std::span<float> sound, float delay) const {
    const std::span<float> rest = sound.subspan(std::min(SampleCount(at + delay), sound.size()));
    return length > 0 ? rest.first(std::min(SampleCount(length), rest.size())) : rest;
}

float SoundLayer::Envelope(size_t index, size_t count) const {
    constexpr float kRelease = 0.008f;
    const float time = static_cast<float>(index) * kSampleTime;
    // With an `attack` of 0 the first branch is never taken, so nothing is divided by zero.
    const float rise = time < attack ? time / attack : 1;
    const float fall = decay > 0 ? std::exp(-kLogOfThousand * time / decay) : 1;
    // The last 256 samples fade out, so a layer cut short does not click. With 128 left the factor
    // is 0.5.
    const float release = std::min(1.0f, static_cast<float>(count - index) * kSampleTime / kRelease);
    return volume * rise * fall * release * ReadContour(swell, Share(index, count));
}

void ToneLayer::AddTo(std::span<float> sound) const {
    for (size_t note = 0; note < notes.size(); ++note) {
        const std::span<float> samples = Within(sound, beat * static_cast<float>(note));
        // Twelve semitones double the frequency, and -12 halve it.
        const float transpose = std::exp2(notes[note] / 12);
        // The empty braces are an overtone of ratio 1 and volume 1, the tone itself.
        AddOvertone(*this, samples, transpose, {});
        for (const Overtone& overtone : overtones) AddOvertone(*this, samples, transpose, overtone);
    }
}

void NoiseLayer::AddTo(std::span<float> sound, Random& random) const {
    constexpr size_t kRetuneEvery = 32;
    const std::span<float> samples = Within(sound);
    Resonator filter;
    float evenLoudness = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Tuning once a millisecond is enough for a sweep and spares the work on other samples.
        // Sample 0 is included, so the filter is tuned before its first use.
        if (i % kRetuneEvery == 0) {
            const float hertz = ReadContour(pitch, Share(i, samples.size()));
            filter.Tune(hertz, sharpness);
            // A narrower band lets less of the noise through; making that up keeps `volume` honest.
            evenLoudness = 0.3f * std::sqrt(kSampleRate / hertz * (rumble ? 1 : sharpness));
        }
        float noise = random.Range(-1.0f, 1.0f);
        // The chance per sample is `crackle` / 32000, so 320 lets about one sample in 100 through.
        // The zeros between still pass the filter, which lets each tick ring on.
        if (crackle > 0) noise *= random.Range(0.0f, kSampleRate) < crackle ? 6.0f : 0.0f;
        const Resonator::Output filtered = filter.Filter(noise);
        samples[i] += (rumble ? filtered.low : filtered.band) * evenLoudness * Envelope(i, samples.size());
    }
}

void BubbleLayer::AddTo(std::span<float> sound, Random& random) const {
    const std::span<float> samples = Within(sound);
    const auto count = static_cast<int>(rate * static_cast<float>(samples.size()) * kSampleTime);
    for (int i = 0; i < count; ++i) {
        const auto start = static_cast<size_t>(random.Range(0, static_cast<int>(samples.size())));
        // Spreads the pitches evenly by ratio, not by hertz: between 400 and 1600, a draw of 0.5
        // gives 800.
        const float hertz = lowest * std::pow(highest / lowest, random.Range(0.0f, 1.0f));
        const float strength = random.Range(0.3f, 1.0f);
        // The envelope is read once, where the bubble starts, and sets its level; its fading is
        // its own. Squaring the strength makes faint bubbles commoner than loud ones.
        AddBubble(samples.subspan(start), hertz, strength * strength * Envelope(start, samples.size()));
    }
}

void VoiceLayer::AddTo(std::span<float> sound, Random& random) const {
    constexpr float kFormantSharpness = 3.5f;
    constexpr float kQuaverBend = 0.14f;
    constexpr float kUnsteadiness = 0.5f;

    std::vector<Resonator> mouth(formants.size());
    for (size_t i = 0; i < mouth.size(); ++i) mouth[i].Tune(formants[i], kFormantSharpness);
    // Smooths the noise into a slow drift that keeps the pitch from sounding mechanical.
    Resonator waver;
    waver.Tune(40, 0.7f);

    const std::span<float> samples = Within(sound);
    float phase = 0;
    float quaverPhase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float share = Share(i, samples.size());
        const float depth = ReadContour(quaver, share);
        const float shake = std::sin(quaverPhase * kTurn);
        const float air = random.Range(-1.0f, 1.0f);
        const float hertz =
            ReadContour(pitch, share) * (1 + kQuaverBend * depth * shake + kUnsteadiness * waver.Filter(air).low);
        const float throat = SoftSaw(phase, hertz) + air * breath;

        float voiced = 0;
        // Each formant is weaker than the one before: full, a half, a third. Without formants the
        // voice is silent.
        for (size_t f = 0; f < mouth.size(); ++f) voiced += mouth[f].Filter(throat).band / static_cast<float>(f + 1);
        // Loudness shakes along with pitch. At depth 1 it runs from full at the highest pitch to
        // nothing at the lowest.
        samples[i] += voiced * (1 - depth * (0.5f - 0.5f * shake)) * Envelope(i, samples.size());
        Advance(phase, hertz);
        Advance(quaverPhase, ReadContour(quaverRate, share));
    }
}

}  // namespace vq::art
