#pragma once

#include <array>

#include "base/fields.h"

namespace vq {

/// Keys of an instance's own data.
namespace ItemDataKeys {
inline constexpr std::string_view InventoryEquippedKey = "IsEquipped";
inline constexpr std::string_view InventoryTradeKey = "IsInTrading";
inline constexpr std::string_view UpgradeIndexKey = "UpgradeIndex";
inline constexpr std::string_view InventoryBaseDataKey = "InventoryBaseData";  ///< JSON of a typed record.
inline constexpr std::string_view TimerUnlockKey = "TimerUnlock";              ///< A lootbox's wait was ended early.

/// What does not pass from one instance to another.
inline constexpr std::array DontCopyProperties{InventoryEquippedKey};
}  // namespace ItemDataKeys

/// The service's record of one item that a profile or a clan owns.
struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string CatalogVersion;
    std::string DisplayName;
    std::string ItemClass;
    std::optional<Date> Expiration;
    std::optional<Date> PurchaseDate;  ///< When it was bought or granted.
    std::optional<int> RemainingUses;
    std::string UnitCurrency;  ///< What it was paid with; empty for a gift.
    uint32_t UnitPrice = 0;
    TextMap<std::string> CustomData;
    RECORD(ItemInstance, ItemId, ItemInstanceId, CatalogVersion, DisplayName, ItemClass, Expiration, PurchaseDate,
           RemainingUses, UnitCurrency, UnitPrice, CustomData);

    /// Whether the data holds "True" under `key`, in any letter case and between any blanks.
    bool Flag(std::string_view key) const;
    void SetFlag(std::string_view key, bool value) { CustomData[key] = value ? "True" : "False"; }
    /// 0 unless the data holds a positive whole number.
    int UpgradeIndex() const;
};

}  // namespace vq
