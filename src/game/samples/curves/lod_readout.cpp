#include "game/samples/curves/lod_readout.h"

#include "engine/ui/text.h"
#include "game/world/lod/lod_group_ext.h"

namespace vq {

void LodReadout::OnAfterFrame() {
    const Camera* camera = Camera::Main();
    if (!group || !camera) return;
    // The group measures itself when it is first drawn, which a frame without drawing does not do.
    if (group->size <= 0) group->RecalculateBounds();
    const float height = LODGroupExt::GetRelativeHeight(*group, *camera);
    Require<Text>().SetText(fmt::format("Level {} of {}, {:.0f}% of the screen's height",
                                        LODGroupExt::GetVisibleLOD(*group, camera) + 1,
                                        LODGroupExt::GetMaxLOD(*group) + 1, 100 * height));
}

}  // namespace vq
