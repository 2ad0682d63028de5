#pragma once

#include "game/backend/core/quob_module.h"
#include "game/economy/inventory/quob_inventory_item.h"
#include "protocol/economy/crafting.h"

namespace vq {

struct QuobGetRecipeDependencyStateResult : QuobBaseResult, FunctionGetRecipeDepencencyState {};

struct QuobCraftResult : QuobBaseResult {
    InventoryItemPtr CraftedItemInstance;
    std::vector<std::string> SpendedInstancesIDs;  ///< The instances that were used up.
    Amounts SpendedCurrencies;                     ///< The currencies that were spent.
    Amounts ConsumedItems;                         ///< Uses taken from instances that remain.
};

struct QuobGetNextUpgradeStateResult : QuobBaseResult, FunctionGetNextUpgradeStateResult {
    std::string ItemInstanceID;
};

struct QuobUpgradeItemResult : QuobBaseResult, FunctionPayForDependencyResult {
    std::string ProfileID;
    int UpgradedLevelIndex = 0;
    InventoryItemPtr UpgradedItem;
};

/// Crafts from recipes and upgrades owned items. What was spent leaves the caches, then the caller hears, and then
/// the event is raised.
class QuobCraftingModule : public QuobModule {
public:
    Event<const InventoryItemPtr&> OnItemCrafted;
    Event<const InventoryItemPtr&> OnItemUpgraded;

    /// `itemID` is the recipe's. The forms that read the caches call back at once.
    void GetRecipeDependencyState(std::string itemID, Done<QuobGetRecipeDependencyStateResult> done);
    void GetRecipeDependencyStateFromCache(std::string itemID, Done<QuobGetRecipeDependencyStateResult> done);
    void GetItemNextUpgradeState(std::string inventoryItemID, Done<QuobGetNextUpgradeStateResult> done);
    void GetItemNextUpgradeStateFromCache(std::string inventoryItemID, Done<QuobGetNextUpgradeStateResult> done);

    /// The crafted item enters the inventory's cache only with its next fetch.
    void CraftItemFromRecipe(std::string recipeInventoryID, Done<QuobCraftResult> done);
    /// Without owning the recipe, which takes the operator right.
    void CraftItemFromRecipeTemplate(std::string recipeID, Done<QuobCraftResult> done);
    void UpgradeItemToNextLevel(std::string inventoryItemID, Done<QuobUpgradeItemResult> done);

private:
    auto AnnounceCraft(Done<QuobCraftResult> done);
};

using ICrafting = QuobCraftingModule;

}  // namespace vq
