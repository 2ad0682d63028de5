#include "engine/content/registry.h"
#include "game/economy/crafting/crafting_window.h"
#include "game/economy/crafting/dependency_drawers.h"
#include "game/economy/currency/currency_panel.h"
#include "game/economy/inventory/inventory_item_info.h"
#include "game/economy/inventory/inventory_slot.h"
#include "game/economy/inventory/inventory_window.h"
#include "game/economy/lootboxes/lootbox_window.h"
#include "game/economy/roulette/roulette_scroller.h"
#include "game/economy/roulette/roulette_window.h"
#include "game/economy/store/special_offers.h"
#include "game/economy/store/store_item.h"
#include "game/economy/store/store_title.h"
#include "game/economy/store/store_window.h"

namespace vq {

void RegisterEconomyTypes() {
    RegisterTypes<PurchaseButton, StorePurchaseButton, StoreWindow, StoreTitle, StoreItem>();
    RegisterTypes<SpecialOfferFrame, SpecialOfferFrameLoader, SpecialOfferWindow>();
    RegisterTypes<CurrencyPanel, CurrencyItem, CurrencySlot, CurrencyRechargeTimer>();
    RegisterTypes<InventorySlot, DraggableInventorySlot, Inventory, Equipments, InventoryItemInfo>();
    RegisterTypes<CraftDropArea, CraftingWindow, RecipeInventory, ItemDependencyDrawer, DependencySlot,
                  RecipeDependencyDrawer, ItemUpgradeDrawer>();
    RegisterTypes<LootBoxWindow, LootBoxSlot, LootBoxResult, LootBoxBadge>();
    RegisterTypes<RouletteScroller, RouletteSlot, RouletteWindow>();
}

}  // namespace vq
