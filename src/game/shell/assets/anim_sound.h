#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace vq {

/// Named clips that an animated object plays from its animation's events.
class AnimSound : public Component {
public:
    struct Clips {
        std::string name;  ///< Several may share one, and then play together.
        std::shared_ptr<AudioClip> clip;
        RECORD(Clips, name, clip);
    };

    std::vector<Clips> clips;
    COMPONENT(AnimSound, clips);

    void PlayAudio(const std::string& audio) { Play(audio, 1); }
    /// Only while the animation runs forward.
    void PlayForward(const std::string& audio);
    /// Only while it runs backward, and then the clips do too.
    void PlayBackward(const std::string& audio);
    OPERATIONS(PlayAudio, PlayForward, PlayBackward);

private:
    void Play(const std::string& audio, float pitch) const;
};

}  // namespace vq
