#pragma once

#include "engine/content/asset.h"
#include "kits/vcam/camera_extension.h"

namespace vq {

/// The character of a camera's trembling.
class NoiseProfile : public Asset {
public:
    struct Band {
        float frequency = 1;  ///< Wobbles per second.
        Vec3 position{};      ///< How far it moves along each of the camera's axes.
        Vec3 rotation{};      ///< How far it turns about each, in degrees.
        RECORD(Band, frequency, position, rotation);
    };

    std::vector<Band> bands;
    RECORD(NoiseProfile, bands);

    /// Adds the noise at `time`, scaled by `amplitude`, to the corrections of `state`.
    void Shake(CameraState& state, float time, float amplitude) const;
};

/// Makes a virtual camera tremble all the time.
class CameraNoise : public CameraExtension {
public:
    std::shared_ptr<NoiseProfile> profile;
    float amplitudeGain = 1;
    float frequencyGain = 1;  ///< May change at any time without a jump; 0 holds the camera still.
    COMPONENT(CameraNoise, profile, amplitudeGain, frequencyGain);

private:
    void OnStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float seconds) override;

    float time_ = 0;
};

}  // namespace vq
