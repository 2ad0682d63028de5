#pragma once

#include <span>
#include <vector>

#include "base/fields.h"

namespace vq {
class Random;
}

namespace vq::art {

/// When one ingredient of a sound is heard, and how loudly.
///
/// A contour is a list of values spread evenly over the layer's length.
struct SoundLayer {
    float at = 0;      ///< Seconds into the sound.
    float length = 0;  ///< Seconds; 0 runs to the sound's end.
    float volume = 1;
    float attack = 0.002f;     ///< Seconds to full volume.
    float decay = 0;           ///< Seconds in which it dies away to a thousandth; 0 holds.
    std::vector<float> swell;  ///< Contour of the volume.
    RECORD(SoundLayer, at, length, volume, attack, decay, swell);

    /// The samples of `sound` that this layer covers if it starts `delay` seconds late.
    std::span<float> Within(std::span<float> sound, float delay = 0) const;
    /// The volume at sample `index` of `count`.
    float Envelope(size_t index, size_t count) const;
};

/// A sine wave sounding with a tone.
struct Overtone {
    float ratio = 1;  ///< Of the tone's frequency.
    float volume = 1;
    RECORD(Overtone, ratio, volume);
};

/// A pitched ring: a knock, a bell, or a tune of them.
struct ToneLayer : SoundLayer {
    std::vector<float> pitch{440};    ///< Contour, in hertz.
    std::vector<Overtone> overtones;  ///< The higher, the sooner they die.
    std::vector<float> notes{0};      ///< Semitones above `pitch`, struck one after the other.
    float beat = 0;                   ///< Seconds between notes; 0 makes a chord.
    RECORD(ToneLayer, pitch, overtones, notes, beat);

    void AddTo(std::span<float> sound) const;
};

/// Filtered noise: air, water, grit.
struct NoiseLayer : SoundLayer {
    std::vector<float> pitch{1000};  ///< Contour of the filter's frequency, in hertz.
    float sharpness = 0.7f;          ///< 0.7 hisses, 10 whistles.
    bool rumble = false;             ///< Keep everything below `pitch` too.
    float crackle = 0;               ///< Separate ticks per second; 0 is an even hiss.
    RECORD(NoiseLayer, pitch, sharpness, rumble, crackle);

    void AddTo(std::span<float> sound, Random& random) const;
};

/// Bubbles and drops: short rings that rise in pitch as they die.
struct BubbleLayer : SoundLayer {
    float rate = 20;       ///< Bubbles per second.
    float lowest = 400;    ///< Hertz.
    float highest = 1600;  ///< Hertz.
    RECORD(BubbleLayer, rate, lowest, highest);

    void AddTo(std::span<float> sound, Random& random) const;
};

/// An animal's call: a buzzing throat shaped by the resonances of a mouth.
struct VoiceLayer : SoundLayer {
    std::vector<float> pitch{200};      ///< Contour, in hertz.
    std::vector<float> formants;        ///< The mouth's resonances, in hertz, strongest first.
    std::vector<float> quaver{0};       ///< Contour of how deeply the call shakes, from 0 to 1.
    std::vector<float> quaverRate{10};  ///< Contour, in shakes per second.
    float breath = 0.1f;                ///< Level of the air beside the tone.
    RECORD(VoiceLayer, pitch, formants, quaver, quaverRate, breath);

    void AddTo(std::span<float> sound, Random& random) const;
};

}  // namespace vq::art
