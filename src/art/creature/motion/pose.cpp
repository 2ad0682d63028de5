#include "art/creature/motion/pose.h"

namespace vq::art {
namespace {

constexpr float kLongestStretch = 0.16f;  ///< That a shoulder or hip slides down to reach the ground, at size 1.

/// The middle joint of two links that run from `root` towards `target`, bent towards `pole`.
Vec3 BendPoint(Vec3 root, Vec3 target, float upper, float lower, Vec3 pole) {
    const Vec3 axis = Normalize(target - root);
    const float reach = Clamp(Distance(root, target), std::abs(upper - lower) + 0.1f * lower, upper + lower);
    const float along = (upper * upper - lower * lower + reach * reach) / (2 * reach);
    return root + axis * along +
           Normalize(ProjectOnPlane(pole, axis)) * std::sqrt(std::max(upper * upper - along * along, 0.f));
}

}  // namespace

Pose::Pose(const Creature& creature) : creature_(creature) {
    for (const vq::Bone& bone : creature.Bones()->bones) locals_.push_back(bone.rest);
}

Quat Pose::Rotation(int bone) const {
    return bone < 0 ? kIdentity : Rotation(Parent(bone)) * locals_[bone].rotation;
}

Vec3 Pose::Position(int bone) const {
    Vec3 position(0);
    for (; bone >= 0; bone = Parent(bone)) position = locals_[bone].position + locals_[bone].rotation * position;
    return position;
}

void Pose::SetRotation(int bone, Quat rotation) {
    locals_[bone].rotation = glm::normalize(Inverse(Rotation(Parent(bone))) * rotation);
}

Vec3 Pose::Carry(int bone, Vec3 restPoint) const {
    return Position(bone) + Rotation(bone) * (restPoint - creature_.RestPosition(bone));
}

void Pose::Aim(int bone, int end, Vec3 target) {
    const Vec3 root = Position(bone);
    SetRotation(bone, FromToRotation(Position(end) - root, target - root) * Rotation(bone));
}

void Pose::PlaceFoot(const LegPair& leg, Side side, Vec3 toe, Quat foot) {
    if (leg.bones.size() != 4) throw InputError("a leg has four bones, not {}", leg.bones.size());
    const auto bone = [&](int i) { return creature_.Bone(leg.bones[i], side); };
    const int top = bone(0), upper = bone(1), lower = bone(2), ankle = bone(3);
    const auto rest = [&](int b) { return creature_.RestPosition(b); };
    const Vec3 target = toe + foot * (rest(ankle) - OnSide(leg.toe, side));

    // The top bone swings with the whole leg, and slides along it as a shoulder blade does.
    Aim(top, ankle, target);
    const float shortening = Distance(rest(top), rest(ankle)) - Distance(Position(top), target);
    const float slide = shortening < 0 ? std::max(shortening, -kLongestStretch * creature_.size)
                                       : leg.give * std::tanh(shortening / std::max(leg.give, 1e-4f));
    locals_[top].position += Inverse(Rotation(Parent(top))) * Normalize(Position(top) - target) * slide;
    locals_[top].rotation *= AngleAxis(-leg.crouch * std::max(shortening - slide, 0.f), kRight);

    // A knee bends forward and a hock backward: each the way that it leans at rest.
    const float lean = Sign(Cross(rest(lower) - rest(upper), rest(ankle) - rest(lower)).x);
    const Vec3 pole = Cross(target - Position(upper), Rotation(top) * kRight) * lean;
    Aim(upper, lower,
        BendPoint(Position(upper), target, Distance(rest(upper), rest(lower)), Distance(rest(lower), rest(ankle)),
                  pole));
    Aim(lower, ankle, target);
    SetRotation(ankle, foot);
}

}  // namespace vq::art
