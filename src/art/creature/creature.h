#pragma once

#include <memory>

#include "art/creature/anatomy.h"
#include "art/creature/body/flesh_field.h"
#include "art/creature/surface.h"
#include "engine/animation/skeleton.h"

namespace vq::art {

/// A species: its bones, flesh, legs and wings. Its skeleton, parts and clips all derive from it.
class Creature : public Asset {
public:
    float size = 1;  ///< Leg length relative to the horse's; motions are scaled by it.
    std::vector<Joint> joints;
    std::vector<Flesh> flesh;
    std::vector<Marking> markings;
    std::vector<LegPair> legs;              ///< Front, then hind.
    std::string wingParent;                 ///< The bone that carries the wings.
    std::vector<WingRib> wing;              ///< From the body outward; the bones are "Wing0", "Wing1", ...
    float grain = 0.016f;                   ///< Spacing at which the flesh is sampled; below its thinnest radius.
    glm::ivec3 triangles{3600, 1100, 360};  ///< Of the bare body, at each level of detail.
    RECORD(Creature, size, joints, flesh, markings, legs, wingParent, wing, grain, triangles);

    /// Every bone rests unrotated, so a bone's axes are the model's.
    const std::shared_ptr<Skeleton>& Bones() const;
    /// Index of the middle bone of that name, or of that side's bone of a pair. Throws if there is none.
    int Bone(const std::string& name, Side side = Side::Right) const;
    /// As `Bone`, but -1 if there is none.
    int FindBone(const std::string& name, Side side = Side::Right) const;
    /// The bone's twin on the other side, or itself.
    int Twin(int bone) const { return Rig().twins[bone]; }
    Vec3 RestPosition(int bone) const { return Rig().positions[bone]; }
    int WingBone(int rib, Side side = Side::Right) const;

    const FleshField& Field() const;
    /// The bare skin, both halves.
    const Surface& Body(int level) const;

private:
    struct BuiltRig {
        std::shared_ptr<Skeleton> skeleton;
        std::vector<Vec3> positions;
        std::vector<int> twins;
    };
    const BuiltRig& Rig() const;

    mutable BuiltRig rig_;
    mutable std::shared_ptr<FleshField> field_;
    mutable std::array<Surface, kDetailLevels> bodies_;
};

/// Generates a creature's skeleton.
struct CreatureSkeleton {
    std::shared_ptr<Creature> creature;
    RECORD(CreatureSkeleton, creature);
    std::shared_ptr<Skeleton> Build() const { return creature->Bones(); }
};

}  // namespace vq::art
