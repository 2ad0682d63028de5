#pragma once

#include "engine/render/renderer.h"
#include "kits/animal/switcher.h"

namespace vq {

struct MaterialSlot : VariantSlot {
    std::vector<Ref<Renderer>> renderers;
    std::vector<std::shared_ptr<Material>> variants;
    bool linked = false;  ///< Follows the earlier slot that `master` names.
    std::string master;
    RECORD(MaterialSlot, renderers, variants, linked, master);
};

/// Gives the renderers of each slot one of its materials.
class MaterialSwitcher : public Switcher<MaterialSlot> {
public:
    COMPONENT(MaterialSwitcher, slots);

private:
    void Show(MaterialSlot& slot) override;
};

}  // namespace vq
