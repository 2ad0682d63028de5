#pragma once

#include "protocol/economy/currency.h"
#include "protocol/economy/item_instance.h"
#include "protocol/server_call.h"

namespace vq {

struct FunctionGetInventoryRequest : FunctionBaseRequest {
    std::string SpecificCategory;  ///< Empty for everything.
    RECORD(FunctionGetInventoryRequest, SpecificCategory);
};

struct FunctionGetInventoryResult {
    std::vector<ItemInstance> Instances;
    RECORD(FunctionGetInventoryResult, Instances);
};

struct FunctionGetInventoryItemResult {
    ItemInstance Instance;
    RECORD(FunctionGetInventoryItemResult, Instance);
};

struct GrantItemsToProfileRequest : FunctionBaseRequest {
    std::vector<std::string> ItemsIDs;
    bool ContainPack = false;
    RECORD(GrantItemsToProfileRequest, ItemsIDs, ContainPack);
};

struct FunctionGrantItemsResult {
    std::string TargetID;
    std::vector<ItemInstance> GrantedInstances;
    Amounts GrantedCurrencies;
    RECORD(FunctionGrantItemsResult, TargetID, GrantedInstances, GrantedCurrencies);
};

struct FunctionEquipStateRequest : FunctionBaseRequest {
    std::string InventoryItemID;
    bool State = false;  ///< True to equip.
    RECORD(FunctionEquipStateRequest, InventoryItemID, State);
};

struct FunctionEquipResult {
    std::string ProfileID;
    vq::ItemInstance ItemInstance;
    bool IsEquip = false;
    RECORD(FunctionEquipResult, ProfileID, ItemInstance, IsEquip);
};

struct FunctionModifyUsesRequest : FunctionBaseRequest {
    std::string ItemInstanceID;
    int ModifyCount = 0;
    RECORD(FunctionModifyUsesRequest, ItemInstanceID, ModifyCount);
};

struct FunctionModifyUsesResult {
    std::string ProfileID;
    std::string ItemInstanceID;
    int UpdatedUsesCount = 0;
    std::optional<ItemInstance> UpdatedInstance;  ///< None when its last use went.
    RECORD(FunctionModifyUsesResult, ProfileID, ItemInstanceID, UpdatedUsesCount, UpdatedInstance);
};

struct FunctionUpdateItemDataRequest : FunctionBaseRequest {
    std::string InventoryItemID;
    std::string DataKey;
    std::string DataValue;
    RECORD(FunctionUpdateItemDataRequest, InventoryItemID, DataKey, DataValue);
};

struct FunctionUpdateItemDataResult {
    std::string ProfileID;
    ItemInstance Instance;
    RECORD(FunctionUpdateItemDataResult, ProfileID, Instance);
};

struct FunctionRevokeItemsRequest : FunctionBaseRequest {
    std::vector<std::string> InstanceIDs;
    RECORD(FunctionRevokeItemsRequest, InstanceIDs);
};

struct FunctionRevokeInventoryItemsResult {
    std::string TargetID;
    std::vector<std::string> RevomedInstanceIDs;  ///< The removed instances.
    RECORD(FunctionRevokeInventoryItemsResult, TargetID, RevomedInstanceIDs);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionGetInventoryRequest, FunctionGetInventoryResult> GetProfileInventoryMethod{
    "GetProfileInventory"};
inline constexpr ServerCall<FunctionEquipStateRequest, FunctionEquipResult> SetItemEquipStateMethod{
    "SetItemEquipState"};
inline constexpr ServerCall<FunctionModifyUsesRequest, FunctionModifyUsesResult> ConsumeItemMethod{"ConsumeItemUses"};
inline constexpr ServerCall<FunctionModifyUsesRequest, FunctionModifyUsesResult> ModifyItemUsesMethod{"ModifyItemUses"};
inline constexpr ServerCall<FunctionUpdateItemDataRequest, FunctionUpdateItemDataResult> UpdateInventoryItemDataMethod{
    "UpdateInvertoryItemDataByKey"};
inline constexpr ServerCall<FunctionRevokeItemsRequest, FunctionRevokeInventoryItemsResult>
    RemoveInventoryItemsFromProfileMethod{"RemoveInventoryItemsFromProfile"};
inline constexpr ServerCall<GrantItemsToProfileRequest, FunctionGrantItemsResult> GrantItemsToProfileMethod{
    "GrantItemsToProfile"};
inline constexpr ServerCall<FunctionKeyRequest, FunctionGetInventoryItemResult> GetItemByInventoryIDMethod{
    "GetItemByInventoryID"};
inline constexpr ServerCall<FunctionKeyRequest, FunctionEmptyResult> SetItemVoidMethod{"SetItemVoid"};

}  // namespace vq::ServerFunctions
