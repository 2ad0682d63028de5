#pragma once

#include "art/creature/creature.h"
#include "art/creature/motion/creature_motion.h"
#include "engine/animation/animation_clip.h"

namespace vq::art {

/// Generates the clip of a creature playing a motion. Lengths scale with the creature's size, and
/// times and speeds with its square root, as they do between real animals.
struct CreatureClip {
    std::shared_ptr<Creature> creature;
    std::shared_ptr<CreatureMotion> motion;
    /// Leaves the legs and wings alone, for a clip that is added on top of others.
    bool additive = false;
    RECORD(CreatureClip, creature, motion, additive);

    std::shared_ptr<AnimationClip> Build() const;
};

}  // namespace vq::art
