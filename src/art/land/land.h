#pragma once

#include "art/land/land_plan.h"
#include "engine/render/mesh.h"
#include "engine/terrain/terrain_data.h"

namespace vq::art {

/// Makes a terrain from a plan.
struct Land {
    LandPlan plan;
    TextMap<std::shared_ptr<TerrainProp>> props;  ///< What the plantings name.
    RECORD(Land, plan, props);

    /// Throws `InputError` for a plan that cannot be carried out.
    std::shared_ptr<TerrainData> Build() const;
};

/// The surface of one of a land's rivers or ponds, in world coordinates.
struct WaterMesh {
    std::shared_ptr<TerrainData> land;
    std::string name;
    RECORD(WaterMesh, land, name);

    std::shared_ptr<Mesh> Build() const;
};

}  // namespace vq::art
