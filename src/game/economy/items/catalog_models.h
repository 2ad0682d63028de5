#pragma once

#include "game/economy/items/quob_base_item.h"
#include "protocol/economy/lootbox.h"

namespace vq {

/// A catalogue item that is neither a pack nor a lootbox.
class QuobItem : public QuobBaseItem {
public:
    QuobItem(const CatalogItem& record, Shared<QuobItemRecipe> recipeData, Shared<UpgradeLevels> upgradeInfo);

    bool IsConsumable = false;
    int UsageCount = 0;
    bool IsStackable = false;
    bool IsTradable = false;
    bool HasLifeTime = false;
    int LifeTime = 0;  ///< Seconds.
    bool IsEquippable = false;
    bool IsRecipe = false;
    bool IsUpgradable = false;
    Shared<QuobItemRecipe> RecipeData;
    Shared<UpgradeLevels> UpgradeData;

    const QuobItemRecipe* GetRecipeData() const override { return RecipeData.get(); }
    const UpgradeLevels* GetUpgradeList() const override { return UpgradeData.get(); }
};

class QuobItemPack : public QuobBaseItem {
public:
    explicit QuobItemPack(const CatalogItem& record);

    std::vector<std::string> PackItemsIDs;
    Amounts PackCurrecnies;  ///< The currencies in it.
};

class QuobLootbox : public QuobBaseItem {
public:
    QuobLootbox(const CatalogItem& record, Shared<QuobLootboxTable> lootboxTable);

    std::vector<std::string> RandomItemsIDs;
    Amounts PackCurrecnies;                 ///< The currencies in it.
    Shared<QuobLootboxTable> LootboxTable;  ///< Of all lootboxes.
};

// A model outlives the catalogue that it came from for as long as a window or an owned instance holds it.
using BaseItemPtr = std::shared_ptr<QuobBaseItem>;
using ItemPtr = std::shared_ptr<QuobItem>;
using PackPtr = std::shared_ptr<QuobItemPack>;
using LootboxPtr = std::shared_ptr<QuobLootbox>;

}  // namespace vq
