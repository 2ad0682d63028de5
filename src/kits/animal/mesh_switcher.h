#pragma once

#include "kits/animal/switcher.h"

namespace vq {

struct MeshSlot : VariantSlot {
    std::vector<Ref<SceneObject>> variants;  ///< A null one shows nothing.
    RECORD(MeshSlot, variants);
};

/// Keeps one object of each slot active.
class MeshSwitcher : public Switcher<MeshSlot> {
public:
    COMPONENT(MeshSwitcher, slots);

private:
    void Show(MeshSlot& slot) override;
};

}  // namespace vq
