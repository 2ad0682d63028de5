/*
 * Turns the service's records into shared game models. Catalogue records are converted from what
 * they carry, while owned instances also look up their catalogue item in the items module's cache
 * at the moment of conversion.
 */
#include "game/economy/items/catalog_utils.h"

#include "game/economy/items/quob_items_module.h"

namespace vq::CatalogUtils {
namespace {

BaseItemPtr BaseItemOf(const ItemInstance& instance) {
    return QuobModule::Get<QuobItemsModule>().GetFromCache(instance.ItemId);
}

}  // namespace

TextMap<QuobCurrency> GetQuobCurrencies(const CatalogBundle& bundle) {
    TextMap<QuobCurrency> currencies;
    for (const auto& [code, amount] : bundle.BundledVirtualCurrencies)
        currencies[code] = QuobCurrency::Create(code, amount);
    return currencies;
}

ItemPtr ToQuobItem(const CatalogItem& record, Shared<QuobItemRecipe> recipe, Shared<UpgradeLevels> upgrades) {
    return std::make_shared<QuobItem>(record, std::move(recipe), std::move(upgrades));
}

PackPtr ToQuobPack(const CatalogItem& record) {
    return std::make_shared<QuobItemPack>(record);
}

LootboxPtr ToQuobLootbox(const CatalogItem& record, Shared<QuobLootboxTable> lootboxTable) {
    return std::make_shared<QuobLootbox>(record, std::move(lootboxTable));
}

InventoryItemPtr ToQuobInventoryItem(const ItemInstance& instance) {
    return std::make_shared<QuobInventoryItem>(instance, BaseItemOf(instance));
}

// Gives one model per record, in the same order. Lootboxes too become plain inventory items here,
// without slots or a timer.
InventoryItems ToQuobInventoryItems(const std::vector<ItemInstance>& instances) {
    InventoryItems items;
    for (const ItemInstance& instance : instances) items.push_back(ToQuobInventoryItem(instance));
    return items;
}

// When the catalogue item is not cached, or is no lootbox, the result has no slots and no unlock
// date.
LootboxItemPtr ToQuobLootboxInventoryItem(const ItemInstance& instance) {
    return std::make_shared<QuobLootboxInventoryItem>(instance, BaseItemOf(instance));
}

// Starts again from the record kept in the item and looks the catalogue item up afresh, so the
// result is a separate object.
LootboxItemPtr ToQuobLootboxInventoryItem(const QuobInventoryItem& item) {
    return ToQuobLootboxInventoryItem(item.BackendInstance);
}

}  // namespace vq::CatalogUtils
