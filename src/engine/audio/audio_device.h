#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/ref.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"

namespace vq {

/// How one sound reaches the ears.
struct VoiceMix {
    float gain = 1;
    float pitch = 1;  ///< Above 0.
    float pan = 0;    ///< From -1, left, to 1, right.
    bool loop = false;
    bool paused = false;
};

/// One of the sounds that the device is mixing. References to it are cut when it is stopped or given to another sound.
class Voice : public Tracked {
public:
    void Set(const VoiceMix& mix);
    void Stop();

private:
    friend class AudioDevice;

    int State() const;
    bool IsFree() const;

    unsigned source_ = 0;
    float gain_ = 0;
};

/// The sound card. At most one exists, and without one the game is silent and otherwise the same.
class AudioDevice {
public:
    enum class Output {
        Speakers,
        Memory,  ///< Mixes only when `Render` asks.
    };
    static constexpr int kMemorySampleRate = 32000;

    /// Null if there is no such output.
    static std::unique_ptr<AudioDevice> Open(Output output);
    /// Null if none is open.
    static AudioDevice* Current() { return current_; }
    ~AudioDevice();

    /// Plays `clip` from `time` seconds, in reverse if `backward`. With every voice busy it replaces the quietest
    /// sound, or returns null if it would be the quietest itself.
    Voice* Start(const std::shared_ptr<AudioClip>& clip, float time, bool backward, const VoiceMix& mix);

    /// Mixes the next samples of a memory output; x is the left ear and y the right.
    void Render(std::span<Vec2> samples);

private:
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        bool backward;
        unsigned id;
    };

    /// Takes over the library's current context.
    AudioDevice();
    Voice* ClaimVoice(float gain);
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip, bool backward);

    static inline AudioDevice* current_ = nullptr;
    std::vector<Voice> voices_;
    std::vector<Buffer> buffers_;
};

}  // namespace vq
