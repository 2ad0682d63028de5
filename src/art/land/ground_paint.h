#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art/land/relief.h"
#include "engine/terrain/terrain_data.h"

namespace vq::art {

/// The plan's layer names, each once, in the order in which they first appear.
std::vector<std::string> LayerNames(const LandPlan& plan);

/// How much of the ground each of `LayerNames` makes up, laid out as `TerrainData::weights`.
std::vector<uint8_t> WeighLayers(const LandPlan& plan, const Relief& relief);

/// The ground seen from above, `colorResolution` texels square. Hollows and the ground under the props are shaded,
/// and alpha holds the grain.
std::vector<uint32_t> PaintGround(const LandPlan& plan, const Relief& relief, const std::vector<PlacedProp>& props);

}  // namespace vq::art
