/*
 * Caches the signed-in player's items and lootboxes by instance id and passes inventory actions on
 * to the backend. A request goes out with a `take` step that turns the answer into the caller's
 * result; where that step changes the cache, it first checks that the profile is still signed in.
 * `UpdateRequest` stores silently, whereas `AddRequest` and `RevokeRequest` also raise events, so
 * the choice between them decides what the windows hear.
 */
#include "game/economy/inventory/quob_inventory_module.h"

#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/auth_data.h"
#include "game/accounts/profile/signed_in.h"
#include "game/economy/inventory/fab_inventory.h"
#include "game/economy/items/catalog_utils.h"
#include "game/economy/items/quob_items_module.h"
#include "protocol/constants.h"

namespace vq {
namespace {

using namespace CatalogUtils;

FabInventory& Fab() {
    return FabExecuter::Get<FabInventory>();
}

}  // namespace

void QuobInventoryModule::Init() {
    // The catalogue hears of a login first, since instances are joined with its items.
    Get<QuobItemsModule>().Bind();
    Get<QuobAuthModule>().OnLoginEvent.Add(this, [this](const QuobLoginResult& login) {
        // Without preloading, a login leaves the cache as it is, and it is filled by the first
        // inventory answer.
        if (login.IsSuccess && QuobScriptable::Get<AuthData>().PreloadInventory)
            ParseInventory(login.Result.InfoResultPayload.UserInventory);
    });
}

// Replaces the whole cache and raises no added or removed events. Records of other catalogues are
// skipped.
void QuobInventoryModule::ParseInventory(const std::vector<ItemInstance>& records) {
    items_.clear();
    lootboxes_.clear();
    for (const ItemInstance& record : records) {
        if (record.CatalogVersion != CatalogKeys::Items) continue;
        const InventoryItemPtr item = ToQuobInventoryItem(record);
        UpdateRequest(item);
        // Stored first and then dropped from `items_` alone, so a lootbox in trading keeps its
        // entry in `lootboxes_`.
        if (item->IsInTrading) items_.Remove(item->InstanceID);
    }
}

// `done` is called before the return, with the same result. The list shares its items with the
// cache, so a later change of a count shows in it too.
QuobGetInventoryResult QuobInventoryModule::GetInventoryFromCache(Done<QuobGetInventoryResult> done) const {
    auto result = Succeeded<QuobGetInventoryResult>();
    result.TargetID = SignedInID();
    for (const auto& entry : items_) result.QuobInstances.push_back(entry.second);
    done(result);
    return result;
}

void QuobInventoryModule::GetInventoryByCategory(const std::string& category, Done<QuobGetInventoryResult> done) {
    GetInventoryByCategoryByProfileID(SignedInID(), category, done);
}

void QuobInventoryModule::GetInventoryByCategoryByProfileID(ID profile, const std::string& category,
                                                            Done<QuobGetInventoryResult> done) {
    const auto take = [=, this](auto& body, auto& result) {
        // The cache takes the complete answer before the filter runs, so asking for one category
        // does not shrink it to that category.
        if (IsSignedIn(profile)) ParseInventory(body.Instances);
        result.TargetID = profile;
        result.QuobInstances = ToQuobInventoryItems(body.Instances);
        // An empty category keeps everything. Items in trading stay in this result, unlike in
        // `items_`.
        std::erase_if(result.QuobInstances,
                      [&](auto& item) { return !category.empty() && item->Category != category; });
    };
    Fab().GetInventory(profile, Answer(done, take));
}

void QuobInventoryModule::GetItemByInstanceID(ID instance, Done<QuobGetInventoryItemResult> done) {
    const auto take = [](auto& body, auto& result) { result.InventoryItem = ToQuobInventoryItem(body.Instance); };
    Fab().GetItemByInventoryID(SignedInID(), instance, Answer(done, take));
}

// A failure reaches the caller as a plain false and not as an error. The cache is not changed.
void QuobInventoryModule::SetItemVoidByID(ID slot, Done<FunctionBoolResult> done) {
    Fab().SetItemVoid(SignedInID(), slot,
                      Reply<>(
                          LoginGeneration(), [=](auto&) { done({true}); }, [=](auto&) { done({false}); }));
}

void QuobInventoryModule::SetItemDataByKey(ID instance, const std::string& key, const std::string& value,
                                           Done<QuobSetInventoryDataResult> done) {
    const auto take = [this](auto& body, auto& result) {
        result.InventoryItem = ToQuobInventoryItem(body.Instance);
        // The item was already owned, so it is replaced without an `OnItemAdded`.
        if (IsSignedIn(body.ProfileID)) UpdateRequest(result.InventoryItem);
    };
    Fab().UpdateItemDataByKey(SignedInID(), instance, key, value, Answer(done, take));
}

void QuobInventoryModule::SetEquipState(ID instance, bool equip, Done<QuobChangeEquipStateResult> done) {
    // The event follows what was asked for, while `IsEquip` reports what the answer says. The
    // inventory windows load anew on either event.
    const auto take = [=, this](auto& body, auto& result) {
        result.InventoryItem = ToQuobInventoryItem(body.ItemInstance);
        result.IsEquip = body.IsEquip;
        (equip ? OnItemEquiped : OnItemUnEquiped).Raise(result.InventoryItem);
    };
    Fab().SetItemEquipState(SignedInID(), instance, equip, Answer(done, take));
}

// Brings the cache in line with an answer about uses and returns the item as it now is, or null.
// An instance in the answer replaces the cached one. Without it, 0 uses left removes the item, and
// any other count is written to the cached item: an answer of 2 sets its count to 2. An item that
// is not cached stays null, but the event is still raised.
InventoryItemPtr QuobInventoryModule::TakeUses(ID profile, const FunctionModifyUsesResult& change) {
    InventoryItemPtr item = change.UpdatedInstance ? ToQuobInventoryItem(*change.UpdatedInstance) : nullptr;
    // For another profile the item is only converted for the caller; cache and listeners are left
    // alone.
    if (!IsSignedIn(profile)) return item;
    const int left = change.UpdatedUsesCount;
    if (item) {
        UpdateRequest(item);
    } else if (left == 0) {
        RevokeRequest(change.ItemInstanceID);
    } else if ((item = GetInventoryItemFromCache(change.ItemInstanceID))) {
        item->SetUsageCount(left);
    }
    // Raised after the cache has changed, so listeners can read the new state. At 0 uses without
    // an instance, `OnItemRemoved` has gone out before it.
    OnItemUsageCountChange.Raise({change.ItemInstanceID, left, left == 0, item});
    return item;
}

void QuobInventoryModule::ConsumeItem(ID instance, int count, Done<QuobConsumeInventoryItemResult> done) {
    InternalConsumeItem(SignedInID(), instance, count, done);
}

void QuobInventoryModule::InternalConsumeItem(ID profile, ID instance, int count,
                                              Done<QuobConsumeInventoryItemResult> done) {
    const auto take = [=, this](auto& body, auto& result) {
        // `TakeUses` runs while the list is being built, so cache and events are done before the
        // result is complete.
        result = {Succeeded(), body.ProfileID, body.ItemInstanceID, TakeUses(profile, body), body.UpdatedUsesCount};
    };
    Fab().ConsumeItem(profile, instance, count, Answer(done, take));
}

void QuobInventoryModule::ModifyUsesCount(ID instance, int count, Done<QuobModifyItemUsesCountResult> done) {
    InternalModifyItemUsesCount(SignedInID(), instance, count, done);
}

void QuobInventoryModule::InternalModifyItemUsesCount(ID profile, ID instance, int count,
                                                      Done<QuobModifyItemUsesCountResult> done) {
    const auto take = [=, this](auto& body, auto& result) {
        result = {Succeeded(), body.ProfileID, body.ItemInstanceID, TakeUses(profile, body), body.UpdatedUsesCount};
    };
    Fab().ModifyItemUsesCount(profile, instance, count, Answer(done, take));
}

void QuobInventoryModule::RemoveInventoryItems(IDs instances, Done<QuobRemoveItemsResult> done) {
    RemoveInventoryItemsFromProfile(SignedInID(), instances, done);
}

void QuobInventoryModule::RemoveInventoryItemsFromProfile(ID profile, IDs instances, Done<QuobRemoveItemsResult> done) {
    const auto take = [=, this](auto& body, auto& result) {
        // Follows the ids that the answer reports as removed, not those asked for, so an item the
        // backend kept stays cached.
        if (IsSignedIn(body.TargetID)) RevokeRequest(body.RevomedInstanceIDs);
        result.ProfileID = profile;
        result.RemovedInstanceItemsIDs = body.RevomedInstanceIDs;
    };
    Fab().RemokeInventoryItemsFromProfile(profile, instances, Answer(done, take));
}

// Adds or replaces by instance id. A lootbox lives in both maps, and its second entry is derived
// from the same item so that the two agree.
void QuobInventoryModule::UpdateRequest(const InventoryItemPtr& item) {
    items_[item->InstanceID] = item;
    if (item->Type == ItemType::LOOT_BOXES) lootboxes_[item->InstanceID] = ToQuobLootboxInventoryItem(*item);
}

void QuobInventoryModule::UpdateRequest(const InventoryItems& items) {
    for (const InventoryItemPtr& item : items) UpdateRequest(item);
}

void QuobInventoryModule::AddRequest(const InventoryItemPtr& item) {
    // Cached before the event, so a listener finds the item there. Types other than these two are
    // stored without an event.
    UpdateRequest(item);
    if (item->Type == ItemType::LOOT_BOXES) OnLootboxAdded.Raise(item);
    if (item->Type == ItemType::ITEMS) OnItemAdded.Raise(item);
}

void QuobInventoryModule::AddRequest(const InventoryItems& items) {
    for (const InventoryItemPtr& item : items) AddRequest(item);
}

// Clears both maps, since the type is not known from the id. The event is raised even when neither
// held it.
void QuobInventoryModule::RevokeRequest(ID instance) {
    items_.Remove(instance);
    lootboxes_.Remove(instance);
    OnItemRemoved.Raise(instance);
}

void QuobInventoryModule::RevokeRequest(IDs instances) {
    for (ID instance : instances) RevokeRequest(instance);
}

// Spends uses in the cache alone, with no backend call. Spending 2 of 5 reports 3; asking for 7 of
// 5 changes nothing and reports 5. The item stays cached even at 0, and an unknown id is ignored
// without an event.
void QuobInventoryModule::ConsumeSpendRequest(ID instance, uint32_t count) {
    const InventoryItemPtr item = GetInventoryItemFromCache(instance);
    if (!item) return;
    item->SpendCount(count);
    OnItemUsageCountChange.Raise({instance, item->Count.value_or(0), false, item});
}

void QuobInventoryModule::ConsumeSpendRequest(const Amounts& spent) {
    // The keys here are instance ids, and each known one raises its own event.
    for (const auto& [instance, count] : spent) ConsumeSpendRequest(instance, count);
}

}  // namespace vq
