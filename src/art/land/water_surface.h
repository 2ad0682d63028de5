#pragma once

#include "art/land/land_plan.h"
#include "engine/render/mesh_data.h"
#include "engine/terrain/grid.h"

namespace vq::art {

/// The top of a river or pond, in the world; its rim lies hidden in the banks.
///
/// Uvs are metres across and along the flow. `extras` holds the depth, how white the water runs and how fast. Alpha
/// fades out at the rim, so that waters that meet run into each other.
MeshData WaterSurface(const Water& water, const Grid& heights);

}  // namespace vq::art
