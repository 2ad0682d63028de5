#pragma once

#include "game/economy/inventory/quob_lootbox_inventory_item.h"

/// From the service's records to the game's models.
namespace vq::CatalogUtils {

inline bool IsItem(const CatalogItem& record) {
    return record.Is(ItemType::ITEMS);
}
inline bool IsPack(const CatalogItem& record) {
    return record.Is(ItemType::PACKS);
}
inline bool IsLootbox(const CatalogItem& record) {
    return record.Is(ItemType::LOOT_BOXES);
}
inline bool IsConsumable(const CatalogItem& record) {
    return record.Uses() != 0;
}
/// Empty for a record without tags, where the models say "undefined".
inline std::string GetCategory(const CatalogItem& record) {
    return record.Category();
}

TextMap<QuobCurrency> GetQuobCurrencies(const CatalogBundle& bundle);
inline std::string CurrencyValueToString(std::string_view /*code*/, int value) {
    return std::to_string(value);
}

ItemPtr ToQuobItem(const CatalogItem& record, Shared<QuobItemRecipe> recipe, Shared<UpgradeLevels> upgrades);
PackPtr ToQuobPack(const CatalogItem& record);
LootboxPtr ToQuobLootbox(const CatalogItem& record, Shared<QuobLootboxTable> lootboxTable);

/// These take the instance's catalogue item from the catalogue module's cache, and do without one that is not there.
InventoryItemPtr ToQuobInventoryItem(const ItemInstance& instance);
InventoryItems ToQuobInventoryItems(const std::vector<ItemInstance>& instances);
LootboxItemPtr ToQuobLootboxInventoryItem(const ItemInstance& instance);
LootboxItemPtr ToQuobLootboxInventoryItem(const QuobInventoryItem& item);

/// For a login context or the settings of a matchmaking queue.
using JsonPlugin::ToJson;

}  // namespace vq::CatalogUtils
