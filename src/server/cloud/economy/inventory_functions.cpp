/*
 * Serves the requests that list, equip, use up, annotate and remove the items of the profile that
 * the call acts on, and creates the table that holds them. Each change first loads the instance
 * with RequireUsable, which turns away one that is missing or being traded, and then has Inventory
 * store, reduce or delete it. The handlers keep no state between calls, and a refusal ends the
 * whole call.
 */
#include "server/cloud/economy/inventory.h"
#include "server/cloud/economy/wallet.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

// Counts all the keys in an instance's CustomData, whoever wrote them.
constexpr size_t kMaxDataKeys = 16;
constexpr size_t kMaxDataKeyBytes = 64;
constexpr size_t kMaxDataValueBytes = 1024;
constexpr size_t kMaxRemovedAtOnce = 1000;

/// The rules decide these, so no request may write them.
constexpr std::array kServerOwnedKeys{ItemDataKeys::InventoryEquippedKey, ItemDataKeys::InventoryTradeKey,
                                      ItemDataKeys::UpgradeIndexKey, ItemDataKeys::TimerUnlockKey};

FunctionGetInventoryResult GetInventory(Call& call, const FunctionGetInventoryRequest& request) {
    std::vector<ItemInstance> items = Inventory(call, call.profile).Items();
    if (request.SpecificCategory.empty()) return {std::move(items)};
    // An instance whose item is not in the catalog has no category to compare, so a filtered list
    // drops it, while the unfiltered list above still returns it.
    std::erase_if(items, [&](const ItemInstance& instance) {
        const CatalogEntry* item = call.Get<Catalog>().Find(instance.ItemId);
        return !item || item->Category() != request.SpecificCategory;
    });
    return {std::move(items)};
}

FunctionEquipResult SetEquipState(Call& call, const FunctionEquipStateRequest& request) {
    Inventory inventory(call, call.profile);
    ItemInstance instance = inventory.RequireUsable(request.InventoryItemID);
    // Only equipping asks the catalog, so an item that is no longer equippable can still be taken
    // off.
    if (request.State && !call.Get<Catalog>().Require(instance.ItemId).data.IsEquippable)
        Refuse(ErrorCode::ITEM_NOT_AVAILABLE, "That item cannot be equipped");
    instance.SetFlag(ItemDataKeys::InventoryEquippedKey, request.State);
    inventory.Save(instance);
    return {call.profile, std::move(instance), request.State};
}

// ChangeUses deletes the instance when its last use goes, so the result then carries the id and a
// 0 but no instance.
FunctionModifyUsesResult ModifyUses(Call& call, const FunctionModifyUsesRequest& request) {
    Inventory inventory(call, call.profile);
    ItemInstance instance = inventory.RequireUsable(request.ItemInstanceID);
    const int left = inventory.ChangeUses(instance, request.ModifyCount);
    return {call.profile, instance.ItemInstanceId, left, left > 0 ? std::optional(instance) : std::nullopt};
}

// Turns the count around and leaves the rest to ModifyUses: a count of 3 on an instance with 5
// uses is passed on as -3 and leaves 2. RequirePositive is needed because a count of -3 would
// otherwise become +3 and add uses.
FunctionModifyUsesResult ConsumeUses(Call& call, const FunctionModifyUsesRequest& request) {
    return ModifyUses(call, {{}, request.ItemInstanceID, -RequirePositive(request.ModifyCount)});
}

FunctionUpdateItemDataResult UpdateData(Call& call, const FunctionUpdateItemDataRequest& request) {
    if (request.DataKey.empty()) Refuse(ErrorCode::INVALID_INPUT, "The key is empty");
    RequireAtMost(kMaxDataKeyBytes, request.DataKey, "The key");
    RequireAtMost(kMaxDataValueBytes, request.DataValue, "The value");
    if (std::ranges::count(kServerOwnedKeys, request.DataKey))
        Refuse(ErrorCode::NOT_ENOUGH_RIGHTS, fmt::format("Only the server writes '{}'", request.DataKey));

    Inventory inventory(call, call.profile);
    ItemInstance instance = inventory.RequireUsable(request.InventoryItemID);
    // At 16 keys a new one is refused, though an existing one can still be overwritten.
    if (!instance.CustomData.Contains(request.DataKey) && instance.CustomData.size() >= kMaxDataKeys)
        Refuse(ErrorCode::INVALID_INPUT, "The item has no room for another key");
    instance.CustomData[request.DataKey] = request.DataValue;
    inventory.Save(instance);
    return {call.profile, std::move(instance)};
}

FunctionRevokeInventoryItemsResult RemoveItems(Call& call, const FunctionRevokeItemsRequest& request) {
    RequireAtMost(kMaxRemovedAtOnce, request.InstanceIDs, "The list");
    Inventory inventory(call, call.profile);
    FunctionRevokeInventoryItemsResult removed{call.profile};
    // Each id is looked up after those before it are gone, so an id listed twice is refused the
    // second time, and the whole call with it.
    for (const std::string& id : request.InstanceIDs) {
        const ItemInstance instance = inventory.RequireUsable(id);
        inventory.Remove(instance);
        removed.RevomedInstanceIDs.push_back(instance.ItemInstanceId);
    }
    return removed;
}

}  // namespace

// The uses column is null for an instance that has no count, which the CHECK lets through. It
// cannot hold 0, so taking the last use has to delete the row.
void AddInventories(Features& features) {
    // An id is never used twice, so a request that is sent again cannot hit a newer instance.
    features.Migrate("items", {R"(
        CREATE TABLE items (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            owner TEXT NOT NULL,
            item TEXT NOT NULL,
            uses INTEGER CHECK (uses > 0),
            expires INTEGER,
            purchased INTEGER NOT NULL,
            currency TEXT NOT NULL,
            price INTEGER NOT NULL,
            data TEXT
        );
        CREATE INDEX items_by_owner ON items (owner, item))"});
    // The table has no foreign key that would clear an owner's rows, so this hook does it.
    features.OnAccountDeleted([](Call& call) { Inventory(call, call.profile).Erase(); });
    features.Read(ServerFunctions::GetProfileInventoryMethod, Right::Player, GetInventory);
    features.Write(ServerFunctions::SetItemEquipStateMethod, Right::Owner, SetEquipState);
    features.Write(ServerFunctions::ConsumeItemMethod, Right::Owner, ConsumeUses);
    // Takes a count of either sign, so it can add uses, which ConsumeItem cannot.
    features.Write(ServerFunctions::ModifyItemUsesMethod, Right::Operator, ModifyUses);
    features.Write(ServerFunctions::UpdateInventoryItemDataMethod, Right::Owner, UpdateData);
    features.Write(ServerFunctions::RemoveInventoryItemsFromProfileMethod, Right::Owner, RemoveItems);
}

}  // namespace vq::server
