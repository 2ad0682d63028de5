/*
 * Builds the catalogue models from the service's records. The base constructor copies the common
 * fields and settles the type, then each class adds its own; packs and lootboxes keep their
 * contents empty when the record has none.
 */
#include "game/economy/items/catalog_models.h"

namespace vq {

// `IsUpgradable` reads `upgradeInfo` before it is moved into `UpgradeData`. That holds because
// members are initialised in the order the class declares them, so keep the flag declared first.
QuobItem::QuobItem(const CatalogItem& record, Shared<QuobItemRecipe> recipeData, Shared<UpgradeLevels> upgradeInfo)
    : QuobBaseItem(record, ItemType::ITEMS),
      IsConsumable(record.Uses() != 0),
      UsageCount(record.Uses()),
      IsStackable(record.IsStackable),
      IsTradable(record.IsTradable),
      HasLifeTime(record.LifeSeconds().has_value()),
      LifeTime(record.LifeSeconds().value_or(0)),
      IsUpgradable(upgradeInfo && !upgradeInfo->empty()),
      RecipeData(std::move(recipeData)),
      UpgradeData(std::move(upgradeInfo)) {
    // Both flags stay false when the custom data is empty or cannot be read.
    const auto data = GetCustomData<QuobItemCustomData>();
    IsEquippable = data && data->IsEquippable;
    IsRecipe = data && data->IsRecipe;
}

QuobItemPack::QuobItemPack(const CatalogItem& record) : QuobBaseItem(record, ItemType::PACKS) {
    if (!record.Bundle) return;
    PackItemsIDs = record.Bundle->BundledItems;
    PackCurrecnies = record.Bundle->BundledVirtualCurrencies;
}

QuobLootbox::QuobLootbox(const CatalogItem& record, Shared<QuobLootboxTable> lootboxTable)
    : QuobBaseItem(record, ItemType::LOOT_BOXES), LootboxTable(std::move(lootboxTable)) {
    if (!record.Container) return;
    RandomItemsIDs = record.Container->ResultTableContents;
    PackCurrecnies = record.Container->VirtualCurrencyContents;
}

}  // namespace vq
