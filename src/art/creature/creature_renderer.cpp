#include "art/creature/creature_renderer.h"

#include "engine/animation/armature.h"

namespace vq::art {
namespace {

constexpr float kHeight = 2.2f;  ///< Of a creature of size 1.
/// The shares of the screen's height below which each coarser level takes over.
constexpr float kMediumBelow = 0.13f, kCoarseBelow = 0.05f;
constexpr float kSkinStretch = 0.04f;  ///< Beyond the bones' boxes, at size 1.

}  // namespace

void CreatureRenderer::OnCreate() {
    Armature* armature = GetInParents<Armature>();
    if (!part || !part->creature || !armature || armature->Bones().size() != part->creature->Bones()->bones.size())
        throw InputError("{} needs a `part`, below an Armature with that creature's skeleton", Object().FullName());
    bones = armature->Bones();
}

Bounds CreatureRenderer::WorldBounds() const {
    Bounds bounds;
    if (bones.empty()) return bounds;
    for (const auto& [bone, local] : part->BoundsByBone())
        if (bones[bone]) bounds.Enclose(local.Transformed(bones[bone]->LocalToWorld()));
    return bounds.Grown(kSkinStretch * part->creature->size);
}

void CreatureRenderer::Collect(const View& view, const Bounds& bounds, DrawList& list) {
    // Measuring the whole creature, not this part, keeps what it wears at the level of its body. Small creatures have
    // few triangles to spare, so they count as larger than they are.
    const float height =
        view.ScreenHeightOf(Object().Position(), kHeight * std::sqrt(part->creature->size) * Object().Scale().y);
    const int level = (height < kMediumBelow) + (height < kCoarseBelow) + view.forShadows;
    mesh = part->MeshAt(std::min(level, kDetailLevels - 1));
    if (!mesh->Data().indices.empty()) SkinnedMeshRenderer::Collect(view, bounds, list);
}

}  // namespace vq::art
