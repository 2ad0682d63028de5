#pragma once

#include <vector>

#include "art/land/relief.h"
#include "engine/terrain/terrain_data.h"

namespace vq::art {

/// Where the plan's props stand. A prop's kind is the index of its planting, and earlier plantings get room first.
std::vector<PlacedProp> Plant(const LandPlan& plan, const Relief& relief);

}  // namespace vq::art
