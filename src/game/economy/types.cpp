#include "engine/content/registry.h"
#include "game/economy/crafting/crafting_window.h"
#include "game/economy/crafting/dependency_drawers.h"
#include "game/economy/inventory/inventory_item_info.h"
#include "game/economy/inventory/inventory_slot.h"
#include "game/economy/inventory/inventory_window.h"
#include "game/economy/lootboxes/lootbox_window.h"
#include "game/economy/roulette/roulette_scroller.h"
#include "game/economy/roulette/roulette_window.h"
#include "game/economy/widgets/purchase_button.h"

namespace vq {

void RegisterEconomyTypes() {
    RegisterTypes<PurchaseButton>();
    RegisterTypes<InventorySlot, DraggableInventorySlot, Inventory, Equipments, InventoryItemInfo>();
    RegisterTypes<CraftDropArea, CraftingWindow, RecipeInventory, ItemDependencyDrawer, DependencySlot,
                  RecipeDependencyDrawer, ItemUpgradeDrawer>();
    RegisterTypes<LootBoxWindow, LootBoxSlot, LootBoxResult, LootBoxBadge>();
    RegisterTypes<RouletteScroller, RouletteSlot, RouletteWindow>();
}

}  // namespace vq
