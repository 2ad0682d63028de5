#pragma once

#include "kits/animal/states/swim_state.h"
#include "kits/ocean/ocean_sampler.h"

namespace vq {

/// Swimming in the scene's one sheet of water, and on the ocean's waves where the animal carries a sampler.
class Swim : public SwimState {
public:
    COMPONENT(Swim);

    Ref<OceanSampler> adapt;   ///< The animal's sampler, if it has one.
    float currwaterlevel = 0;  ///< The height that the last water test used.

    /// The height below which an animal is in water, given the scene's level and the waves' height if there are any.
    static float LevelToTest(float sceneLevel, std::optional<float> waves);

    float SurfaceHeight() const override;
    void Initialise(AnimalController& animal) override;
    void Enter() override;

private:
    void TestWater() override;
    void MeasurePivotDepth() override;

    std::optional<float> Waves() const { return adapt ? adapt->WaterHeight() : std::nullopt; }
};

}  // namespace vq
