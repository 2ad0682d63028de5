#pragma once

#include "art/creature/creature.h"
#include "art/creature/parts/bead.h"
#include "art/creature/parts/drape.h"
#include "art/creature/parts/eye.h"
#include "art/creature/parts/plumage.h"
#include "art/creature/parts/strand.h"
#include "engine/math/bounds.h"

namespace vq {
class Mesh;
}

namespace vq::art {

/// Something that a creature is made of or wears, drawn with one material: its body, a mane, a
/// suit of armour. Its meshes are generated when first asked for, so what nobody wears costs nothing.
class CreaturePart : public Asset {
public:
    std::shared_ptr<Creature> creature;
    bool body = false;  ///< Includes the creature's skin.
    std::vector<Strand> strands;
    std::vector<Bead> beads;
    std::vector<Eye> eyes;
    std::vector<Drape> drapes;
    std::vector<FeatherRow> feathers;
    std::vector<Membrane> membranes;
    RECORD(CreaturePart, creature, body, strands, beads, eyes, drapes, feathers, membranes);

    Surface BuildSurface(int level) const;
    const std::shared_ptr<Mesh>& MeshAt(int level) const;

    /// The box at rest round the points that mostly follow one bone, in that bone's space.
    struct BoneBounds {
        int bone;
        Bounds bounds;
    };
    const std::vector<BoneBounds>& BoundsByBone() const;

private:
    mutable std::array<std::shared_ptr<Mesh>, kDetailLevels> meshes_;
    mutable std::vector<BoneBounds> boundsByBone_;
};

}  // namespace vq::art
