/*
 * Connects the economy to login and to the player's profile, and registers its types with the
 * engine. `RegisterEconomyTypes` does none of the economy's work itself but leaves callbacks. At
 * login they bind the currency, items and inventory modules and let the items module read its
 * metadata from the payload. Later, a payment or a reward reported through `ProfileEconomy` goes
 * on to the currency module or to `TakeGrantedReward`.
 */
#include "engine/content/registry.h"
#include "engine/render/sprite.h"
#include "game/accounts/auth/login_receivers.h"
#include "game/accounts/profile/profile_economy.h"
#include "game/economy/crafting/crafting_window.h"
#include "game/economy/crafting/dependency_drawers.h"
#include "game/economy/currency/currency_panel.h"
#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/economy_icons.h"
#include "game/economy/economy_prefabs.h"
#include "game/economy/inventory/granted_reward.h"
#include "game/economy/inventory/inventory_item_info.h"
#include "game/economy/inventory/inventory_slot.h"
#include "game/economy/inventory/inventory_window.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/quob_items_module.h"
#include "game/economy/local/g_item.h"
#include "game/economy/local/money.h"
#include "game/economy/lootboxes/lootbox_window.h"
#include "game/economy/roulette/roulette_scroller.h"
#include "game/economy/roulette/roulette_window.h"
#include "game/economy/store/special_offers.h"
#include "game/economy/store/store_item.h"
#include "game/economy/store/store_title.h"
#include "game/economy/store/store_window.h"
#include "game/economy/widgets/economy_scrollers.h"
#include "game/economy/widgets/reward_drawer.h"

namespace vq {

void RegisterEconomyTypes() {
    using Step = LoginReceivers::Step;
    // The module is looked up inside the lambda, when the login step runs, and not while types are
    // being registered. The callbacks capture nothing, so they hold no pointer that could go
    // stale.
    LoginReceivers::Add(Step::Bind, [](auto&, auto&) { QuobModule::Get<QuobCurrencyModule>().Bind(); });
    LoginReceivers::Add(Step::Bind, [](auto&, auto&) { QuobModule::Get<QuobItemsModule>().Bind(); });
    LoginReceivers::Add(Step::Bind, [](auto&, auto&) { QuobModule::Get<QuobInventoryModule>().Bind(); });
    LoginReceivers::Add(Step::MetaData,
                        [](auto&, auto& payload) { QuobModule::Get<QuobItemsModule>().ParseMetaData(payload); });
    // `Paid` and `Rewarded` are assigned, not added to, so a later assignment elsewhere would
    // replace these handlers.
    ProfileEconomy::Paid = [](const std::string& currency) {
        QuobModule::Get<QuobCurrencyModule>().ChangeRequest(currency);
    };
    ProfileEconomy::Rewarded = [](const GrantRewardResult& reward) { TakeGrantedReward(reward); };

    // These lists name their types at compile time, so a new type takes part only once it stands
    // in one of them.
    RegisterTypes<CurrencyPrefabs, InventoryPrefabs, CraftPrefabs, StorePrefabs, LootboxPrefabs, RoulettePrefabs,
                  StoreIcons>();
    RegisterTypes<GItem, Money>();
    RegisterTypes<RewardDrawer, SimpleItemScroller, ItemDependencyScroller, StoreContentScroller, StoreTitleScroller>();
    RegisterTypes<StorePurchaseButton, StoreWindow, StoreTitle, StoreItem>();
    RegisterTypes<SpecialOfferFrame, SpecialOfferFrameLoader, SpecialOfferWindow>();
    RegisterTypes<CurrencyPanel, CurrencyItem, CurrencySlot, CurrencyRechargeTimer>();
    RegisterTypes<InventorySlot, DraggableInventorySlot, Inventory, Equipments, InventoryItemInfo>();
    RegisterTypes<CraftDropArea, CraftingWindow, RecipeInventory, ItemDependencyDrawer, DependencySlot,
                  RecipeDependencyDrawer, ItemUpgradeDrawer>();
    RegisterTypes<LootBoxWindow, LootBoxSlot, LootBoxResult, LootBoxBadge>();
    RegisterTypes<RouletteScroller, RouletteSlot, RouletteWindow>();
}

}  // namespace vq
