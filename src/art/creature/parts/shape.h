#pragma once

#include <optional>
#include <string>

#include "art/creature/surface.h"
#include "base/fields.h"

namespace vq::art {

/// What every shape of a creature's part has: its colours, its bones and its reach into the distance.
struct Shape {
    std::optional<Color> color;  ///< Fixed; without one the shape takes the material's ramp.
    std::optional<Color> tip;    ///< What `color` turns into along the shape.
    Vec2 tone{0, 1};             ///< The stretch of the ramp that runs along it.
    /// Spread evenly along the shape. With none it moves as the skin under it does.
    std::vector<std::string> bones;
    bool mirror = false;  ///< Also on the left.
    int lastLevel = 2;    ///< The coarsest level of detail that shows it.
    RECORD(Shape, color, tip, tone, bones, mirror, lastLevel);

    /// A point coloured for its place `along` the shape, 0 to 1.
    SurfacePoint Painted(Vec3 position, float along, float shade = 1) const;
    Skin SkinAlong(const Creature& creature, float along, Vec3 position) const;
};

/// How many of `count` divisions remain at a level of detail.
inline int Thinned(int count, int level, int least) {
    constexpr float kShares[] = {1, 0.55f, 0.25f};
    return std::max(std::min(least, count), RoundToInt(float(count) * kShares[level]));
}

/// Where the `index`-th of `count` things stands between 0 and 1, ends included.
inline float Spread(int index, int count) {
    return count > 1 ? float(index) / float(count - 1) : 0;
}

}  // namespace vq::art
