/*
 * Mixes a sound's layers into one buffer and wraps it as a clip. `Build` gives `LoadOrMake` the
 * whole description as JSON, with `Mix` as the way to fill the buffer.
 */
#include "art/sounds/synth_sound.h"

#include "art/cache/cache.h"
#include "art/sounds/signal.h"
#include "engine/math/random.h"

namespace vq::art {

std::shared_ptr<AudioClip> SynthSound::Build() const {
    std::vector<float> sound;
    LoadOrMake("sounds", ToJson(*this), {sound}, [&] { sound = Mix(); });
    return std::make_shared<AudioClip>(sound, static_cast<int>(kSampleRate));
}

std::vector<float> SynthSound::Mix() const {
    // The extra eighth is what `CloseLoop` drops again, leaving the length asked for.
    const size_t overlap = loop ? SampleCount(length / 8) : 0;
    std::vector<float> sound(SampleCount(length) + overlap);
    // One generator serves the layers in turn, so reordering them changes the sound.
    Random random(seed);
    for (const ToneLayer& layer : tones) layer.AddTo(sound);
    for (const NoiseLayer& layer : noises) layer.AddTo(sound, random);
    for (const BubbleLayer& layer : bubbles) layer.AddTo(sound, random);
    for (const VoiceLayer& layer : voices) layer.AddTo(sound, random);

    if (reverb > 0) AddReverb(sound, reverb);
    if (loop) {
        CloseLoop(sound, overlap);
    } else {
        FadeOut(sound);
    }
    // Comes last, since the steps above change the loudest sample.
    Normalise(sound, peak);
    return sound;
}

}  // namespace vq::art
