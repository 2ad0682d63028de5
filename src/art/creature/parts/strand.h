#pragma once

#include "art/creature/parts/shape.h"

namespace vq::art {

/// Tapering tubes along curves: locks of hair, horns, ears, hooves, straps.
struct Strand : Shape {
    using Path = std::vector<Vec3>;
    std::vector<Path> paths;
    int count = 0;              ///< Tubes spread from the first path to the last; 0 makes one per path.
    std::vector<float> radius;  ///< From root to tip.
    float flat = 1;             ///< Thickness as a share of width.
    Vec3 facing = kRight;       ///< The thin direction at the root.
    bool level = false;         ///< Keeps every section horizontal, as a hoof's are.
    int sides = 6;
    int segments = 6;
    /// Lays the tube flat on the skin, its middle at least this far out.
    std::optional<float> cling;
    bool hair = false;    ///< Follows its root, and towards the tip each bone's "<bone>Hair" if there is one.
    float scatter = 0;    ///< Metres by which the tips differ; it also varies their tone.
    Vec2 wave{0};         ///< Sideways swing in metres, and its count along the tube.
    float coil = 0;       ///< Swing in the thin direction, which turns waves into ringlets.
    Vec2 ridges{0};       ///< Depth as a share of the radius, and count.
    bool spiral = false;  ///< The ridges wind round instead of ringing it.
    bool faceted = false;
    RECORD(Strand, paths, count, radius, flat, facing, level, sides, segments, cling, hair, scatter, wave, coil, ridges,
           spiral, faceted);

    Surface Build(const Creature& creature, int levelOfDetail) const;
};

}  // namespace vq::art
