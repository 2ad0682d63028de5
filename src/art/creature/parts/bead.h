#pragma once

#include "art/creature/parts/shape.h"

namespace vq::art {

/// A row of rounded things: studs, gems, bells, flowers, nostrils. Colours run from the face's
/// centre to the back.
struct Bead : Shape {
    std::vector<Vec3> path;
    int count = 1;
    Vec3 size{0.02f};  ///< Half its width, height and depth, as it is looked in the face.
    Vec3 facing = kForward;
    float roll = 0;  ///< Degrees about `facing`.
    /// Sets it on the skin, facing outward, its centre this far out.
    std::optional<float> cling;
    int petals = 0;  ///< Notches the outline into so many lobes.
    int sides = 8;
    int rings = 4;
    RECORD(Bead, path, count, size, facing, roll, cling, petals, sides, rings);

    Surface Build(const Creature& creature, int level) const;
};

}  // namespace vq::art
