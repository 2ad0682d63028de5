#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace vq {

class Voice;
struct VoiceMix;

/// Plays a clip from its object's place, as the main camera hears it.
///
/// It keeps its own time, by the real clock, and borrows one of the device's voices only while it can be heard. So the
/// game behaves the same with many sounds, few, or no device at all.
class AudioSource : public Component {
public:
    static constexpr int kCreationOrder = kPlatformOrder;

    /// Holds every source where it is, apart from those that `ignorePause`.
    static inline bool allPaused = false;

    std::shared_ptr<AudioClip> clip;
    bool playOnEnable = false;
    bool loop = false;
    bool ignorePause = false;
    float volume = 1;
    float pitch = 1;          ///< Also its speed. Negative plays backward.
    float spatialBlend = 0;   ///< From 0, heard alike everywhere, to 1, heard from its place.
    float minDistance = 1;    ///< Full volume up to here; at twice the distance, half.
    float maxDistance = 500;  ///< Silent from here on.
    float dopplerLevel = 1;
    COMPONENT(AudioSource, clip, playOnEnable, loop, ignorePause, volume, pitch, spatialBlend, minDistance, maxDistance,
              dopplerLevel);

    /// Goes on after `Pause`, and otherwise starts at the beginning, which for a negative pitch is the clip's end.
    void Play();
    void Pause();
    void Stop();
    /// False after `Pause`, but not because of `allPaused`.
    bool IsPlaying() const { return status_ == Status::Playing; }

    /// Seconds into the clip. Set while stopped, it is where the next `Play` starts.
    float PlaybackTime() const { return time_; }
    void Seek(float seconds);

    OPERATIONS(Play, Pause, Stop);

private:
    enum class Status { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    VoiceMix Mix(float seconds);
    void Sound(const VoiceMix& mix);
    void Advance(float seconds);
    void ReleaseVoice();

    Status status_ = Status::Stopped;
    float time_ = 0;
    std::optional<float> lastDistance_;
    float recession_ = 0;  ///< Metres per second away from the listener, smoothed.
    Ref<Voice> voice_;
    std::shared_ptr<AudioClip> voicedClip_;
    bool voicedBackward_ = false;
};

}  // namespace vq
