/*
 * Plays clips through OpenAL on a fixed pool of voices, one source each. `Start` claims a voice,
 * attaches a buffer for the clip and its direction, and sets the offset before the mix sets it
 * going. After that, the caller steers the sound through `Voice::Set`. The device and context are
 * not stored: whatever is current in the library is what gets rendered and torn down.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "base/error.h"
#include "base/log.h"

namespace vq {
namespace {

constexpr size_t kVoiceCount = 32;

}  // namespace

void Voice::Set(const VoiceMix& mix) {
    // Kept because `ClaimVoice` compares voices by it when none is free.
    gain_ = mix.gain;
    alSourcef(source_, AL_GAIN, mix.gain);
    alSourcef(source_, AL_PITCH, mix.pitch);
    alSourcei(source_, AL_LOOPING, mix.loop);
    // Distance is already in the gain, so the library only has to place the sound on an arc before the listener.
    alSource3f(source_, AL_POSITION, mix.pan / 2, 0, -std::sqrt(1 - mix.pan * mix.pan / 4));

    // Playing a source that already plays would restart it, so the state decides. A source that
    // has run out is left stopped.
    const int state = State();
    if (mix.paused && state == AL_PLAYING) alSourcePause(source_);
    if (!mix.paused && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(source_);
}

void Voice::Stop() {
    alSourceStop(source_);
    // Detaching the buffer marks the voice free and lets the buffer be deleted.
    alSourcei(source_, AL_BUFFER, 0);
    EndLifetime();
}

int Voice::State() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
}

// A voice whose sound has run out counts as free even though its buffer is still attached.
bool Voice::IsFree() const {
    ALint buffer = 0;
    alGetSourcei(source_, AL_BUFFER, &buffer);
    return buffer == 0 || State() == AL_STOPPED;
}

std::unique_ptr<AudioDevice> AudioDevice::Open(Output output) {
    // Pairs of attribute and value, closed by 0. Stereo floats match the `Vec2` samples of
    // `Render`.
    constexpr ALCint kMemoryFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,
                                        ALC_FREQUENCY,
                                        kMemorySampleRate,
                                        0};
    VQ_ASSERT(!current_);
    const bool inMemory = output == Output::Memory;
    ALCdevice* device = inMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, inMemory ? kMemoryFormat : nullptr) : nullptr;
    if (context && alcMakeContextCurrent(context)) return std::unique_ptr<AudioDevice>(new AudioDevice());

    if (device) alcCloseDevice(device);
    Log::Info("There is no sound device, so the game is silent.");
    return nullptr;
}

AudioDevice::AudioDevice() : voices_(kVoiceCount) {
    current_ = this;
    alDistanceModel(AL_NONE);
    for (Voice& voice : voices_) alGenSources(1, &voice.source_);
}

AudioDevice::~AudioDevice() {
    // Sources go before buffers, since a buffer still attached to a source cannot be deleted. The
    // context must stop being current before it is destroyed, and the device closes last.
    for (const Voice& voice : voices_) alDeleteSources(1, &voice.source_);
    for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.id);
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    current_ = nullptr;
}

Voice* AudioDevice::Start(const std::shared_ptr<AudioClip>& clip, float time, bool backward, const VoiceMix& mix) {
    Voice* voice = ClaimVoice(mix.gain);
    if (!voice) return nullptr;
    alSourcei(voice->source_, AL_BUFFER, static_cast<ALint>(BufferOf(clip, backward)));
    // Rewinding returns the source to its initial state. A claimed voice is otherwise stopped, and
    // `Set` does not start a stopped one.
    alSourceRewind(voice->source_);
    // The reversed buffer counts from the clip's end: 3 seconds into a 10 second clip is 7 seconds
    // into the buffer.
    alSourcef(voice->source_, AL_SEC_OFFSET, backward ? clip->Length() - time : time);
    voice->Set(mix);
    return voice;
}

void AudioDevice::Render(std::span<Vec2> samples) {
    alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), samples.data(),
                         static_cast<ALCsizei>(samples.size()));
}

Voice* AudioDevice::ClaimVoice(float gain) {
    auto voice = std::ranges::find_if(voices_, &Voice::IsFree);
    if (voice == voices_.end()) {
        voice = std::ranges::min_element(voices_, {}, &Voice::gain_);
        // A tie goes to the sound already playing: against a quietest gain of 0.3, a new 0.3 is
        // refused and 0.4 takes the voice.
        if (voice->gain_ >= gain) return nullptr;
    }
    voice->Stop();
    return &*voice;
}

unsigned AudioDevice::BufferOf(const std::shared_ptr<AudioClip>& clip, bool backward) {
    for (const Buffer& buffer : buffers_) {
        if (buffer.backward == backward && buffer.clip.lock() == clip) return buffer.id;
    }

    // The buffers of clips that are gone are freed here. The library refuses while a voice still holds one.
    std::erase_if(buffers_, [](const Buffer& buffer) {
        if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.id);
        // A buffer that could not be deleted keeps its entry and is tried again when another
        // buffer has to be made.
        return !alIsBuffer(buffer.id);
    });

    std::vector<int16_t> samples(clip->Samples().begin(), clip->Samples().end());
    if (backward) std::ranges::reverse(samples);
    ALuint id = 0;
    alGenBuffers(1, &id);
    // The library copies the samples, so the local vector may go afterwards.
    alBufferData(id, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 clip->SampleRate());
    buffers_.push_back({clip, backward, id});
    return id;
}

}  // namespace vq
