/*
 * Works out each frame how a source sounds to the main camera, passes that to a device voice, and
 * then moves the source's own clock. The clock runs on without a voice, so a source that becomes
 * audible again joins in at the right time. Releasing a voice does not stop the source; only its
 * status does that.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/render/camera.h"

namespace vq {
namespace {

constexpr float kSpeedOfSound = 343;
/// Whatever nears or leaves faster than this has been teleported.
constexpr float kFastestTravel = 150;
constexpr float kInaudible = 0.002f;

}  // namespace

void AudioSource::Play() {
    if (!clip || !IsRunning()) return;
    if (status_ == Status::Playing) Stop();
    // Only a start from time 0 moves to the end, so a time set by `Seek` is kept.
    if (status_ == Status::Stopped && time_ == 0 && pitch < 0) time_ = clip->Length();
    status_ = Status::Playing;
}

void AudioSource::Pause() {
    if (status_ == Status::Playing) status_ = Status::Paused;
}

void AudioSource::Stop() {
    ReleaseVoice();
    status_ = Status::Stopped;
    time_ = 0;
    // Without a previous distance, the next sound begins with no measured travel.
    lastDistance_.reset();
    recession_ = 0;
}

void AudioSource::Seek(float seconds) {
    // The running voice cannot follow the jump; a later frame starts another at the new time.
    ReleaseVoice();
    time_ = clip ? Clamp(seconds, 0, clip->Length()) : 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnAfterFrame() {
    if (status_ == Status::Stopped) return;
    if (!clip || clip->Samples().empty()) return Stop();
    const VoiceMix mix = Mix(Time::UnscaledDelta());
    Sound(mix);
    // `mix.pitch` has no sign, so the direction is put back here. Doppler shift moves the clock
    // too, in step with the voice.
    if (!mix.paused) Advance(Time::UnscaledDelta() * mix.pitch * Sign(pitch));
}

VoiceMix AudioSource::Mix(float seconds) {
    VoiceMix mix{.gain = Clamp01(volume),
                 .pitch = std::abs(pitch),
                 .loop = loop,
                 .paused = status_ == Status::Paused || (allPaused && !ignorePause) || pitch == 0};
    const float blend = Clamp01(spatialBlend);
    const Camera* listener = blend > 0 ? Camera::Main() : nullptr;
    if (!listener) return mix;

    const Vec3 offset = listener->Object().DirectionToLocal(Object().Position() - listener->Object().Position());
    const float distance = Length(offset);
    // With the default distances, loudness at 2 is one half, and the second factor fades the sound
    // out between 350 and 500.
    const float loudness =
        (distance > minDistance ? minDistance / distance : 1) * SmoothStep(maxDistance, maxDistance * 0.7f, distance);
    mix.gain *= Lerp(1, loudness, blend);
    // A sound that passes close by would otherwise jump from one ear to the other.
    mix.pan = blend * offset.x / (distance + 1);

    const float travelled = distance - std::exchange(lastDistance_, distance).value_or(distance);
    // A teleport leaves the smoothed speed as it was. The strict comparison also fails when
    // `seconds` is 0, which avoids dividing by it.
    if (std::abs(travelled) < kFastestTravel * seconds)
        recession_ = Lerp(recession_, travelled / seconds, EaseShare(10, seconds));
    // Receding at 34.3 with full blend and a level of 1 gives 343 / 377.3, so the pitch drops to
    // about 0.91.
    mix.pitch *=
        kSpeedOfSound / (kSpeedOfSound + Clamp(recession_ * dopplerLevel * blend, -kFastestTravel, kFastestTravel));
    return mix;
}

void AudioSource::Sound(const VoiceMix& mix) {
    // Another clip or direction needs another buffer, hence another voice.
    if (mix.gain < kInaudible || clip != voicedClip_ || (pitch < 0) != voicedBackward_) ReleaseVoice();
    if (voice_) return voice_->Set(mix);

    AudioDevice* device = AudioDevice::Current();
    if (!device || mix.paused || mix.gain < kInaudible) return;
    voicedClip_ = clip;
    voicedBackward_ = pitch < 0;
    // A voice taken by a louder sound leaves `voice_` null, so the source asks again on later
    // frames, from its current time.
    voice_ = device->Start(clip, time_, voicedBackward_, mix);
}

void AudioSource::Advance(float seconds) {
    time_ += seconds;
    if (time_ > 0 && time_ < clip->Length()) return;
    if (loop) {
        time_ = Repeat(time_, clip->Length());
    } else if (seconds != 0) {
        // The device is a little behind, so its voice is left to finish.
        voice_ = nullptr;
        Stop();
    }
}

void AudioSource::ReleaseVoice() {
    if (voice_) voice_->Stop();
}

}  // namespace vq
