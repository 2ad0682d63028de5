#pragma once

#include "game/backend/core/quob_module.h"
#include "game/economy/inventory/inventory_results.h"
#include "protocol/economy/inventory.h"
#include "protocol/results.h"

namespace vq {

struct QuobLoginResult;

/// What the signed-in player owns. An operation changes the caches, then raises its event, then calls back; the two
/// that change a lootbox raise their event first.
class QuobInventoryModule : public QuobModule {
public:
    using ID = const std::string&;
    using IDs = const std::vector<std::string>&;

    Event<const ItemUsesCountChange&> OnItemUsageCountChange;
    Event<const InventoryItemPtr&> OnItemEquiped;
    Event<const InventoryItemPtr&> OnItemUnEquiped;
    Event<const InventoryItemPtr&> OnItemAdded;  ///< Plain items only.
    Event<const std::string&> OnItemRemoved;     ///< With the instance's id.
    Event<const InventoryItemPtr&> OnLootboxAdded;
    Event<const LootboxBundle&> OnLootboxOpen;
    Event<const LootboxItemPtr&> OnLootboxTimerUnlocked;

    /// Both by instance id.
    const TextMap<InventoryItemPtr>& InventoryCache() const { return items_; }
    const TextMap<LootboxItemPtr>& LootBoxCache() const { return lootboxes_; }
    InventoryItemPtr GetInventoryItemFromCache(std::string_view instance) const {
        return items_.ValueOr(instance, nullptr);
    }
    /// These three call back before they return.
    QuobGetInventoryResult GetInventoryFromCache(Done<QuobGetInventoryResult> done = {}) const;
    QuobGetLootboxesResult GetLootboxesFromCache(Done<QuobGetLootboxesResult> done = {}) const;
    QuobBadgeResult GetLootboxesBadgeFromCache(Done<QuobBadgeResult> done = {}) const;

    /// A fetch of the player's own inventory rebuilds both caches. An empty category means all.
    void GetInventory(Done<QuobGetInventoryResult> done) { GetInventoryByCategory("", done); }
    void GetInventoryByCategory(const std::string& category, Done<QuobGetInventoryResult> done);
    void GetProfileInventoryByProfileID(ID profile, Done<QuobGetInventoryResult> done) {
        GetInventoryByCategoryByProfileID(profile, "", done);
    }
    void GetInventoryByCategoryByProfileID(ID profile, const std::string& category, Done<QuobGetInventoryResult> done);

    /// The server also dresses the horse in that item.
    void GetItemByInstanceID(ID instance, Done<QuobGetInventoryItemResult> done);
    /// Takes off what the horse wears in the mesh slot of that name.
    void SetItemVoidByID(ID slot, Done<FunctionBoolResult> done);
    void SetItemDataByKey(ID instance, const std::string& key, const std::string& value,
                          Done<QuobSetInventoryDataResult> done);
    /// The cached item keeps its old state until the next fetch.
    void EquipItem(ID instance, Done<QuobChangeEquipStateResult> done) { SetEquipState(instance, true, done); }
    void UnEquipItem(ID instance, Done<QuobChangeEquipStateResult> done) { SetEquipState(instance, false, done); }

    void ConsumeItem(ID instance, Done<QuobConsumeInventoryItemResult> done) { ConsumeItem(instance, 1, done); }
    void ConsumeItem(ID instance, int count, Done<QuobConsumeInventoryItemResult> done);
    void InternalConsumeItem(ID profile, ID instance, int count, Done<QuobConsumeInventoryItemResult> done);
    void ModifyUsesCount(ID instance, int count, Done<QuobModifyItemUsesCountResult> done);
    void InternalModifyItemUsesCount(ID profile, ID instance, int count, Done<QuobModifyItemUsesCountResult> done);

    void RemoveInventoryItem(ID instance, Done<QuobRemoveItemsResult> done) { RemoveInventoryItems({instance}, done); }
    void RemoveInventoryItems(IDs instances, Done<QuobRemoveItemsResult> done);
    void RemoveInventoryItemFromProfile(ID profile, ID instance, Done<QuobRemoveItemsResult> done) {
        RemoveInventoryItemsFromProfile(profile, {instance}, done);
    }
    void RemoveInventoryItemsFromProfile(ID profile, IDs instances, Done<QuobRemoveItemsResult> done);

    /// These leave the caches alone.
    void GetLootboxes(Done<QuobGetLootboxesResult> done) { GetLootboxesByCategory("", done); }
    void GetLootboxesByCategory(const std::string& category, Done<QuobGetLootboxesResult> done);
    void GetLootboxesBadge(Done<QuobBadgeResult> done);
    /// The opened box leaves the caches with the next fetch.
    void OpenLootbox(ID item, ID instance, Done<QuobOpenLootboxResult> done);
    void UnlockLootboxTimer(ID instance, Done<QuobUnlockLootboxTimerResult> done);

    /// How other modules tell the caches what the server has done. None of these calls it.
    void AddRequest(const InventoryItemPtr& item);
    void AddRequest(const InventoryItems& items);
    void UpdateRequest(const InventoryItemPtr& item);
    void UpdateRequest(const InventoryItems& items);
    void RevokeRequest(ID instance);
    void RevokeRequest(IDs instances);
    void ConsumeSpendRequest(ID instance, uint32_t count);
    void ConsumeSpendRequest(const Amounts& spent);
    /// Rebuilds both caches, silently.
    void ParseInventory(const std::vector<ItemInstance>& records);

private:
    void Init() override;
    void OnLogout() override { ParseInventory({}); }

    void SetEquipState(ID instance, bool equip, Done<QuobChangeEquipStateResult> done);
    /// Applies a change of uses, and gives the item as it now is.
    InventoryItemPtr TakeUses(ID profile, const FunctionModifyUsesResult& change);

    TextMap<InventoryItemPtr> items_;
    TextMap<LootboxItemPtr> lootboxes_;
};

using IQuobInventory = QuobInventoryModule;

}  // namespace vq
