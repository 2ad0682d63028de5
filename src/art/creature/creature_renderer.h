#pragma once

#include "art/creature/creature_part.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace vq::art {

/// Draws one part of the creature whose `Armature` is on or above its object, as finely as the
/// creature's size on screen deserves.
class CreatureRenderer : public SkinnedMeshRenderer {
public:
    std::shared_ptr<CreaturePart> part;
    COMPONENT(CreatureRenderer, part);

    /// Follows the pose closely, so a camera can frame a horn or a tail by it.
    Bounds WorldBounds() const override;

private:
    void OnCreate() override;
    void Collect(const View& view, const Bounds& bounds, DrawList& list) override;
};

}  // namespace vq::art
