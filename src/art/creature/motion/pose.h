#pragma once

#include "art/creature/creature.h"

namespace vq::art {

/// A creature's bones at one moment, as they are being arranged.
class Pose {
public:
    explicit Pose(const Creature& creature);

    BonePose& Local(int bone) { return locals_[bone]; }
    /// These are in the model's space.
    Quat Rotation(int bone) const;
    Vec3 Position(int bone) const;
    void SetRotation(int bone, Quat rotation);
    /// Where `bone` has taken a point of the resting body.
    Vec3 Carry(int bone, Vec3 restPoint) const;

    /// Bends a leg so that its toe is at `toe` with the foot turned by `foot`, or as near as it reaches.
    void PlaceFoot(const LegPair& leg, Side side, Vec3 toe, Quat foot);

private:
    int Parent(int bone) const { return creature_.Bones()->bones[bone].parent; }
    /// Turns `bone` the shortest way until its descendant `end` lies towards `target`.
    void Aim(int bone, int end, Vec3 target);

    const Creature& creature_;
    std::vector<BonePose> locals_;
};

}  // namespace vq::art
