/*
 * Adds bands of smooth noise to a shot's corrections, leaving the raw pose as it was.
 */
#include "kits/vcam/camera_noise.h"

#include "engine/math/noise.h"

namespace vq {
namespace {

/// Three unrelated noises from -1 to 1, all 0 at time 0.
Vec3 Wobble(float time, float firstRow) {
    return Vec3(PerlinNoise(time, firstRow), PerlinNoise(time * 1.13f, firstRow + 7),
                PerlinNoise(time * 0.87f, firstRow + 19)) *
               2.0f -
           1.0f;
}

}  // namespace

void NoiseProfile::Shake(CameraState& state, float time, float amplitude) const {
    for (const Band& band : bands) {
        state.positionCorrection += state.rawRotation * (Wobble(time * band.frequency, 0) * band.position * amplitude);
        state.rotationCorrection *= Euler(Wobble(time * band.frequency, 40) * band.rotation * amplitude);
    }
}

void CameraNoise::OnStage(VirtualCamera&, CameraStage stage, CameraState& state, float seconds) {
    if (stage != CameraStage::Noise || !profile) return;
    // Adding up scaled steps lets the gain change without a jump in the noise. The infinite step
    // after a cut is left out, as the time could never come back from it.
    if (seconds != kInfinity) time_ += seconds * frequencyGain;
    profile->Shake(state, time_, amplitudeGain);
}

}  // namespace vq
