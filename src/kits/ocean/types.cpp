/*
 * Makes the four types of the ocean kit known to the content registry in one call.
 */
#include "engine/content/registry.h"
#include "kits/ocean/ocean.h"
#include "kits/ocean/ocean_sampler.h"
#include "kits/ocean/water_interaction.h"
#include "kits/ocean/wave_shape.h"

namespace vq {

void RegisterOceanTypes() {
    RegisterTypes<Ocean, OceanSampler, WaterInteraction, WaveShape>();
}

}  // namespace vq
