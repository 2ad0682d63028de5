#pragma once

#include "art/creature/parts/shape.h"

namespace vq::art {

/// An eye, set into the skin. The iris takes the material's ramp, from its top to its foot.
struct Eye : Shape {
    Vec3 at{0};
    Vec2 size{0.04f};  ///< Half its length and height.
    float tilt = 0;    ///< Degrees by which the front corner is lower.
    int lashes = 0;
    RECORD(Eye, at, size, tilt, lashes);

    Surface Build(const Creature& creature, int level) const;
};

}  // namespace vq::art
