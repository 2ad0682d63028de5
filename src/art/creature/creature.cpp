/*
 * Derives a creature's skeleton, flesh field and body surfaces from its description, each on first
 * request, and keeps them in mutable members. Bone lookups go through the rig, so they build it if
 * need be. The description must be complete before the first request, since later edits don't
 * rebuild what is already kept.
 */
#include "art/creature/creature.h"

#include <fmt/format.h>

#include "art/cache/cache.h"
#include "art/creature/body/body_surface.h"

namespace vq::art {
namespace {

// The bare name wins, so a middle bone is found from either side; otherwise "Ear" on the left
// becomes "EarL".
int FindOnSide(const Skeleton& skeleton, const std::string& name, Side side) {
    const int middle = skeleton.Find(name);
    return middle >= 0 ? middle : skeleton.Find(name + (side == Side::Right ? "R" : "L"));
}

std::string RibName(size_t rib) {
    return fmt::format("Wing{}", rib);
}

}  // namespace

const Creature::BuiltRig& Creature::Rig() const {
    if (rig_.skeleton) return rig_;

    // Ribs come after the joints, so that the wings' parent already exists when they look it up.
    std::vector<Joint> all = joints;
    for (size_t rib = 0; rib < wing.size(); ++rib) all.push_back({RibName(rib), wingParent, wing[rib].root});

    // Filled apart and stored at the end, so a throw halfway leaves no partial rig behind.
    BuiltRig rig{std::make_shared<Skeleton>(), {}, {}};
    const auto add = [&](const Joint& joint, Side side, const char* suffix, int stepToTwin) {
        vq::Bone bone;
        bone.name = joint.name + suffix;
        bone.parent = FindOnSide(*rig.skeleton, joint.parent, side);
        if (bone.parent < 0 && !joint.parent.empty())
            throw InputError("joint '{}' needs its parent '{}' before it", joint.name, joint.parent);
        const Vec3 position = OnSide(joint.at, side);
        // Bones rest unrotated, so subtracting the parent's position is enough to get the local
        // one.
        bone.rest.position = bone.parent < 0 ? position : position - rig.positions[bone.parent];
        // A pair is added right then left: a right bone at 5 gets twin 6, and the left one at 6
        // gets 5. A middle bone is its own twin.
        rig.twins.push_back(int(rig.positions.size()) + stepToTwin);
        rig.positions.push_back(position);
        rig.skeleton->bones.push_back(bone);
    };
    for (const Joint& joint : all) {
        if (joint.at.x == 0) {
            add(joint, Side::Right, "", 0);
        } else {
            add(joint, Side::Right, "R", 1);
            add(joint, Side::Left, "L", -1);
        }
    }
    return rig_ = std::move(rig);
}

const std::shared_ptr<Skeleton>& Creature::Bones() const {
    return Rig().skeleton;
}

int Creature::FindBone(const std::string& name, Side side) const {
    return FindOnSide(*Bones(), name, side);
}

int Creature::Bone(const std::string& name, Side side) const {
    const int bone = FindBone(name, side);
    if (bone < 0) throw InputError("the creature has no joint '{}'", name);
    return bone;
}

int Creature::WingBone(int rib, Side side) const {
    return Bone(RibName(rib), side);
}

const FleshField& Creature::Field() const {
    if (!field_) field_ = std::make_shared<FleshField>(*this);
    return *field_;
}

const Surface& Creature::Body(int level) const {
    auto& [fine, medium, coarse] = bodies_;
    // An empty fine level stands for "not made yet"; all three levels are filled together.
    if (fine.points.empty()) {
        LoadOrMake("creature", ToJson(*this),
                   {fine.points, fine.triangles, medium.points, medium.triangles, coarse.points, coarse.triangles},
                   [&] { bodies_ = BuildBodySurfaces(*this); });
    }
    return bodies_[level];
}

}  // namespace vq::art
