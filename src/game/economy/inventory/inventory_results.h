/*
 * Carries the answers of the inventory's calls; the answer types build on `QuobBaseResult`, whose
 * success flag is read before the rest. The answer that holds a whole inventory also splits it
 * into views, worked out anew at each call from one list. `ItemUsesCountChange` is what an event
 * brings, and `LootboxBundle` serves both as an event's content and as part of an answer.
 */
#pragma once

#include "game/backend/core/quob_result.h"
#include "game/economy/inventory/quob_lootbox_inventory_item.h"

namespace vq {

struct QuobGetInventoryResult : QuobBaseResult {
    std::string TargetID;
    InventoryItems QuobInstances;

    /// Plain items that are not in trading. Each view keeps the order of `QuobInstances`.
    InventoryItems AllItems() const { return ItemsWith(&QuobInventoryItem::IsInTrading, false); }
    // The views overlap: a consumable item that is equipped is in `EquippedItems` and in
    // `ConsumableItems`.
    InventoryItems EquippedItems() const { return ItemsWith(&QuobInventoryItem::Equipped, true); }
    InventoryItems NonEquippedItems() const { return ItemsWith(&QuobInventoryItem::Equipped, false); }
    InventoryItems EquippableItems() const { return ItemsWith(&QuobInventoryItem::IsEquippable, true); }
    InventoryItems TradableItems() const { return ItemsWith(&QuobInventoryItem::IsTradable, true); }
    InventoryItems ConsumableItems() const { return ItemsWith(&QuobInventoryItem::IsConsumable, true); }
    InventoryItems RecipeItems() const { return ItemsWith(&QuobInventoryItem::IsRecipe, true); }
    /// In trading or not.
    InventoryItems Lootboxes() const {
        return Where([](const QuobInventoryItem& item) { return item.Type == ItemType::LOOT_BOXES; });
    }
    /// Of any type.
    InventoryItems IsInTradingItems() const { return Where(std::mem_fn(&QuobInventoryItem::IsInTrading)); }

private:
    // Erases from a copy of the list, so `QuobInstances` stays whole, while the items themselves
    // are shared with it. No entry may be null.
    InventoryItems Where(const std::function<bool(const QuobInventoryItem&)>& test) const {
        InventoryItems items = QuobInstances;
        std::erase_if(items, [&](const InventoryItemPtr& item) { return !test(*item); });
        return items;
    }
    // Type and trading are tested besides the flag, so a lootbox that is not equipped is still
    // absent from `NonEquippedItems`.
    InventoryItems ItemsWith(bool QuobInventoryItem::*flag, bool value) const {
        return Where(
            [=](const auto& item) { return item.Type == ItemType::ITEMS && !item.IsInTrading && item.*flag == value; });
    }
};

struct QuobGetInventoryItemResult : QuobBaseResult {
    InventoryItemPtr InventoryItem;
};
using QuobSetInventoryDataResult = QuobGetInventoryItemResult;

struct QuobChangeEquipStateResult : QuobGetInventoryItemResult {
    bool IsEquip = false;
};

struct ItemUsesCountChange {
    std::string ItemInventoryID;
    int UsesLeft = 0;
    // Set when a backend answer leaves 0 uses. `ConsumeSpendRequest` leaves it false even at 0, so
    // `UsesLeft` is the one to test for a used-up item.
    bool Removed = false;
    InventoryItemPtr ChangedItem;  ///< Null for one that is gone.
};

// The module fills this and the next struct by position, so the order of the fields must match its
// braced lists.
struct QuobConsumeInventoryItemResult : QuobBaseResult {
    std::string ProfileID;
    std::string InstanceId;
    InventoryItemPtr ConsumedItem;  ///< Null after its last use.
    int CountLeft = 0;
};

struct QuobModifyItemUsesCountResult : QuobBaseResult {
    std::string ProfileID;
    std::string InstanceId;
    InventoryItemPtr UpdatedItem;
    int UpdatedCount = 0;
};

struct QuobRemoveItemsResult : QuobBaseResult {
    std::string ProfileID;
    std::vector<std::string> RemovedInstanceItemsIDs;
};

struct QuobGetLootboxesResult : QuobBaseResult {
    LootboxItems Lootboxes;
};

/// What fell out of a lootbox.
struct LootboxBundle {
    InventoryItems GrantedItems;
    Amounts Currencies;
};
struct QuobOpenLootboxResult : QuobBaseResult, LootboxBundle {};

struct QuobUnlockLootboxTimerResult : QuobBaseResult {
    LootboxItemPtr UpdatedInstance;
};

}  // namespace vq
