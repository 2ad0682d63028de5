/*
 * Puts a slot's current variant on its renderers, then passes the same index to linked slots.
 */
#include "kits/animal/material_switcher.h"

namespace vq {

void MaterialSwitcher::Show(MaterialSlot& slot) {
    for (Renderer* renderer : slot.renderers) {
        if (renderer) renderer->SetMaterial(slot.variants[slot.current]);
    }
    // Looking only at later slots ends the chain, even if two slots name each other.
    for (MaterialSlot& later : std::span(&slot + 1, slots.data() + slots.size())) {
        if (later.linked && later.master == slot.name) Choose(later, slot.current);
    }
}

}  // namespace vq
