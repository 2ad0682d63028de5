/*
 * Asks the running ocean afresh on each call, so the answer follows the moving waves.
 */
#include "kits/ocean/ocean_sampler.h"

#include "kits/ocean/ocean.h"

namespace vq {

std::optional<float> OceanSampler::WaterHeight() const {
    const Ocean* ocean = Ocean::Current();
    return ocean ? std::optional(ocean->HeightAt(Object().Position())) : std::nullopt;
}

}  // namespace vq
