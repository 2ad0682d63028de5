#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"

namespace vq {

/// Mixes waves, wind and the hush under water, by the camera's height over the sea and the animal's speed.
class AudioManager : public Component {
public:
    /// From a metre above the animal down to the ground, and at most 100.
    static inline float height = 0;
    /// The animal's speed.
    static inline float velocity = 0;
    static inline bool usewind = false;

    Ref<AudioSource> wave, underwater, wind;
    LayerMask ground;
    COMPONENT(AudioManager, wave, underwater, wind, ground);

    void SetWind(bool val) { usewind = val; }
    OPERATIONS(SetWind);

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<RigidBody> targ;  ///< The animal's body.
};

}  // namespace vq
