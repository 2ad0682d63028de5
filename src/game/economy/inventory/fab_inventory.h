/*
 * Turns inventory operations into calls of server functions. Each method packs its arguments into
 * a request, with the profile first, and hands it to `Execute` with the function's name and the
 * caller's reply. Nothing is cached or checked here, so keeping local copies in line is left to
 * the caller.
 */
#pragma once

#include "game/backend/core/fab_executer.h"
#include "protocol/economy/inventory.h"
#include "protocol/economy/lootbox.h"

namespace vq {

// `ID` is only another name for a string reference, so the compiler does not notice a profile,
// item, instance or slot passed in the wrong place.
class FabInventory : public FabExecuter {
public:
    using ID = const std::string&;

    void GetInventory(ID profile, Reply<FunctionGetInventoryResult> reply) {
        Execute(ServerFunctions::GetProfileInventoryMethod, FunctionGetInventoryRequest{{profile}}, reply);
    }
    // `FunctionKeyRequest` carries a profile and one key. Here the key is an instance; in
    // `SetItemVoid` it is a slot.
    void GetItemByInventoryID(ID profile, ID instance, Reply<FunctionGetInventoryItemResult> reply) {
        Execute(ServerFunctions::GetItemByInventoryIDMethod, FunctionKeyRequest{{profile}, instance}, reply);
    }
    void GetLootBoxes(ID profile, const std::string& lootboxesIDsRaw, Reply<FunctionGetInventoryResult> reply) {
        Execute(ServerFunctions::GetProfileLootboxesMethod, FunctionGetLootboxesRequest{{profile}, lootboxesIDsRaw},
                reply);
    }
    // Takes the same request as `GetLootBoxes`; only the server function and the type of the reply
    // differ.
    void GetLootBoxesBadge(ID profile, const std::string& lootboxesIDsRaw, Reply<FunctionBadgeResult> reply) {
        Execute(ServerFunctions::GetLootboxesBadgeMethod, FunctionGetLootboxesRequest{{profile}, lootboxesIDsRaw},
                reply);
    }
    // One server function both equips and unequips, as `state` tells.
    void SetItemEquipState(ID profile, ID instance, bool state, Reply<FunctionEquipResult> reply) {
        Execute(ServerFunctions::SetItemEquipStateMethod, FunctionEquipStateRequest{{profile}, instance, state}, reply);
    }
    /// Removes the instances.
    void RemokeInventoryItemsFromProfile(ID profile, const std::vector<std::string>& instances,
                                         Reply<FunctionRevokeInventoryItemsResult> reply) {
        Execute(ServerFunctions::RemoveInventoryItemsFromProfileMethod,
                FunctionRevokeItemsRequest{{profile}, instances}, reply);
    }
    // Shares its request type with `ModifyItemUsesCount`, so only the server function tells the
    // two apart. `count` is sent as given in both.
    void ConsumeItem(ID profile, ID instance, int count, Reply<FunctionModifyUsesResult> reply) {
        Execute(ServerFunctions::ConsumeItemMethod, FunctionModifyUsesRequest{{profile}, instance, count}, reply);
    }
    void ModifyItemUsesCount(ID profile, ID instance, int count, Reply<FunctionModifyUsesResult> reply) {
        Execute(ServerFunctions::ModifyItemUsesMethod, FunctionModifyUsesRequest{{profile}, instance, count}, reply);
    }
    void UpdateItemDataByKey(ID profile, ID instance, const std::string& key, const std::string& value,
                             Reply<FunctionUpdateItemDataResult> reply) {
        Execute(ServerFunctions::UpdateInventoryItemDataMethod,
                FunctionUpdateItemDataRequest{{profile}, instance, key, value}, reply);
    }
    // The catalogue item comes before the instance, unlike in the other calls, which take an
    // instance straight after the profile.
    void UnlockContainer(ID profile, ID item, ID instance, Reply<FunctionGrantItemsResult> reply) {
        Execute(ServerFunctions::UnlockContainerMethod, OpenLootBoxRequest{{profile}, item, instance}, reply);
    }
    void UnlockLootboxTimer(ID profile, ID instance, Reply<FunctionUnlockLootboxTimerResult> reply) {
        Execute(ServerFunctions::UnlockLootboxTimerMethod, FunctionKeyRequest{{profile}, instance}, reply);
    }
    void SetItemVoid(ID profile, ID slot, Reply<> reply) {
        Execute(ServerFunctions::SetItemVoidMethod, FunctionKeyRequest{{profile}, slot}, reply);
    }
};

using IFabInventory = FabInventory;

}  // namespace vq
