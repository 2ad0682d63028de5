#pragma once

#include "protocol/conditions.h"
#include "protocol/economy/currency.h"
#include "protocol/economy/inventory.h"
#include "protocol/economy/item_instance.h"
#include "protocol/requests.h"
#include "protocol/server_call.h"

namespace vq {

enum class LootboxSolution {
    BACKEND,      ///< A box drops by the container of its catalogue item.
    Quob_CUSTOM,  ///< A box drops by its entry in the `QuobLootboxTable`.
};

struct QuobLootboxGeneralData {
    LootboxSolution Solution = LootboxSolution::BACKEND;
    RECORD(QuobLootboxGeneralData, Solution);
};

enum class SlotDropType { ITEM, CURRENCY };
enum class CurrencyDropType {
    MIN_MAX_VALUE,      ///< Any amount from `Min` to `Max`.
    VALUE_DROP_CHANCE,  ///< An amount from `DropTable`, by weight.
};

struct DropItem {
    std::string ItemID;
    int Weight = 0;
    RECORD(DropItem, ItemID, Weight);
    bool operator==(const DropItem&) const = default;
};

struct CurrencyDropSlot {
    int Weight = 0;
    int Amount = 0;
    RECORD(CurrencyDropSlot, Weight, Amount);
    bool operator==(const CurrencyDropSlot&) const = default;
};

struct DropCurrency {
    CurrencyDropType DropType = CurrencyDropType::MIN_MAX_VALUE;
    std::string CurrencyCode;
    std::vector<CurrencyDropSlot> DropTable;
    int Min = 0;
    int Max = 0;
    RECORD(DropCurrency, DropType, CurrencyCode, DropTable, Min, Max);
    bool operator==(const DropCurrency&) const = default;

    /// Adds the amount with weight 1, unless it is there.
    void AddToTable(int value);
    void RemoveFromTable(int value);
};

/// One reward of a box: one of its items by weight, or all of its currencies.
struct DropSlot {
    vq::DropBehavior DropBehavior = vq::DropBehavior::ALWAYS;
    vq::SlotDropType SlotDropType = vq::SlotDropType::ITEM;
    float DropChance = 0;  ///< Percent.
    std::vector<DropItem> ItemsToDrop;
    std::vector<DropCurrency> CurrenciesToDrop;
    RECORD(DropSlot, DropBehavior, SlotDropType, DropChance, ItemsToDrop, CurrenciesToDrop);
    bool operator==(const DropSlot&) const = default;

    void AddItem(DropItem item) { ItemsToDrop.push_back(std::move(item)); }
    void RemoveItem(const DropItem& item);
    void AddCurrency(DropCurrency currency) { CurrenciesToDrop.push_back(std::move(currency)); }
    void RemoveCurrency(const DropCurrency& currency);
};

struct LootBoxEntity {
    std::string ItemID;
    bool TimerLocked = false;
    int LockSeconds = 0;  ///< The wait, from when the box was bought or granted.
    std::vector<DropSlot> Slots;
    RECORD(LootBoxEntity, ItemID, TimerLocked, LockSeconds, Slots);

    void AddSlot(DropSlot slot) { Slots.push_back(std::move(slot)); }
    void RemoveSlot(const DropSlot& slot);
    /// When the wait of `box` ends, whether or not it was lifted; none when it has no wait.
    std::optional<Date> UnlockDate(const ItemInstance& box) const;
};

/// What it costs to end a box's wait early: `Amount` of `CurrencyCode` for each started `StepMinutes` of it.
struct EarlyUnlockPrice {
    std::string CurrencyCode = "ST";
    int Amount = 1;
    int StepMinutes = 10;
    RECORD(EarlyUnlockPrice, CurrencyCode, Amount, StepMinutes);

    /// For a wait of `left`; nothing once it is over.
    QuobPrice For(Duration left) const;
};

struct QuobLootboxTable {
    TextMap<LootBoxEntity> LootBoxDropTable;  ///< By item id.
    EarlyUnlockPrice EarlyUnlock;
    RECORD(QuobLootboxTable, LootBoxDropTable, EarlyUnlock);

    std::optional<LootBoxEntity> GetDropEntityForItem(std::string_view itemID) const;
    bool ContainItem(std::string_view itemID) const { return LootBoxDropTable.Contains(itemID); }
    void RemoveEntity(std::string_view itemID) { LootBoxDropTable.Remove(itemID); }
};

struct FunctionGetLootboxesRequest : FunctionBaseRequest {
    std::string LootBoxesIDsRaw;  ///< The item ids to look for, as a compressed JSON list.
    RECORD(FunctionGetLootboxesRequest, LootBoxesIDsRaw);
};

struct OpenLootBoxRequest : FunctionBaseRequest {
    std::string ItemID;
    std::string ItemInstanceID;
    RECORD(OpenLootBoxRequest, ItemID, ItemInstanceID);
};

struct FunctionUnlockLootboxTimerResult {
    ItemInstance UpdatedInstance;
    RECORD(FunctionUnlockLootboxTimerResult, UpdatedInstance);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionGetLootboxesRequest, FunctionGetInventoryResult> GetProfileLootboxesMethod{
    "GetProfileLootboxes"};
inline constexpr ServerCall<OpenLootBoxRequest, FunctionGrantItemsResult> UnlockContainerMethod{"UnlockContainer"};
inline constexpr ServerCall<FunctionGetLootboxesRequest, FunctionBadgeResult> GetLootboxesBadgeMethod{
    "GetLootboxesBadge"};
inline constexpr ServerCall<FunctionKeyRequest, FunctionUnlockLootboxTimerResult> UnlockLootboxTimerMethod{
    "UnlockLootboxTimerContainer"};

}  // namespace vq::ServerFunctions
