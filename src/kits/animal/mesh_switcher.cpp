/*
 * Switches a slot's chosen object on and its other variants off.
 */
#include "kits/animal/mesh_switcher.h"

namespace vq {

void MeshSwitcher::Show(MeshSlot& slot) {
    const SceneObject* chosen = slot.variants[slot.current].Get();
    for (SceneObject* variant : slot.variants) {
        // Comparing objects, not indices, keeps one that is listed twice active.
        if (variant) variant->SetActive(variant == chosen);
    }
}

}  // namespace vq
