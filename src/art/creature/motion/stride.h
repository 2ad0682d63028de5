#pragma once

#include "art/creature/motion/creature_motion.h"

namespace vq::art {

/// Where a toe is, from where it stands, and how far the foot is tipped over it.
struct FootPlace {
    Vec3 offset{0};
    float curl = 0;
};

/// A stepping foot, `phase` strides after it came down.
FootPlace PlaceInStride(const Gait& gait, const Step& step, float strideSeconds, float phase);

}  // namespace vq::art
