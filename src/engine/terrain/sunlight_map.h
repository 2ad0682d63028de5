#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/terrain/grid.h"

namespace vq {

/// A ball that keeps the sun off the ground: the crown of a tree, a boulder.
struct ShadeBall {
    Vec3 center{0};
    float radius = 0;
};

/// How much of the sun's light each spot of the ground gets: by its slope, and in the shadow of hills and trees. It
/// reaches to the horizon, where a shadow map could not, and spares the ground's shader all work on normals.
struct SunlightMap {
    int side = 0;
    std::vector<uint8_t> texels;  ///< Rows from south to north, two texels to a cell of the heights.

    static SunlightMap Bake(const Grid& heights, std::span<const ShadeBall> balls, Vec3 toSun);
};

}  // namespace vq
