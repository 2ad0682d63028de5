#include "engine/content/registry.h"
#include "game/economy/widgets/purchase_button.h"

namespace vq {

void RegisterEconomyTypes() {
    RegisterTypes<PurchaseButton>();
}

}  // namespace vq
