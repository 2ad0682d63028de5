#pragma once

#include "protocol/custom_data.h"
#include "protocol/economy/currency.h"
#include "protocol/shared.h"

namespace vq {

/// What a craft or an upgrade costs, and the typed data that describes it.
struct QuobItemDependency : ICustomData {
    Amounts CurrencyDependecies;  ///< The currencies that it takes.
    Amounts ItemsDependencies;    ///< Uses of a consumable item, instances of any other.
    RECORD(QuobItemDependency, CurrencyDependecies, ItemsDependencies);

    bool IsEmpty() const { return CurrencyDependecies.empty() && ItemsDependencies.empty(); }
};

struct QuobItemRecipe : QuobItemDependency {
    std::string ItemIdToGraft;  ///< The item that it makes.
    RECORD(QuobItemRecipe, ItemIdToGraft);
};

/// One level of an item. Its dependencies are the price of reaching it.
struct QuobItemUpgradeState : QuobItemDependency {
    RECORD(QuobItemUpgradeState);
};

/// Level 0, at which every instance starts, comes first.
using UpgradeLevels = std::vector<QuobItemUpgradeState>;

struct QuobRecipeContainer {
    TextMap<Shared<QuobItemRecipe>> Recipes;  ///< By the id of the recipe item.
    RECORD(QuobRecipeContainer, Recipes);

    bool HasRecipe(std::string_view itemID) const { return Recipes.Contains(itemID); }
    /// Null when there is none.
    Shared<QuobItemRecipe> GetRecipe(std::string_view itemID) const { return Recipes.ValueOr(itemID, {}); }
    void AddOrUpdateRecipe(std::string_view itemID, Shared<QuobItemRecipe> recipe) { Recipes[itemID] = recipe; }
    void RemoveRecipe(std::string_view itemID) { Recipes.Remove(itemID); }
    /// The two ids then share one recipe.
    void Duplicate(std::string_view fromItemID, std::string_view toItemID) {
        if (HasRecipe(fromItemID)) AddOrUpdateRecipe(toItemID, GetRecipe(fromItemID));
    }
};

struct QuobItemUpgradesContainer {
    TextMap<Shared<UpgradeLevels>> Upgrades;  ///< By item id.
    RECORD(QuobItemUpgradesContainer, Upgrades);

    bool HasUpgrade(std::string_view itemID) const { return Upgrades.Contains(itemID); }
    /// The item's upgrade levels, or null.
    Shared<UpgradeLevels> GetUpdgrades(std::string_view itemID) const { return Upgrades.ValueOr(itemID, {}); }
    void AddOrUpdateUpgradeInfo(std::string_view itemID, Shared<UpgradeLevels> levels) { Upgrades[itemID] = levels; }
    void RemoveUpgrade(std::string_view itemID) { Upgrades.Remove(itemID); }
    /// The two ids then share one list.
    void Duplicate(std::string_view fromItemID, std::string_view toItemID) {
        if (HasUpgrade(fromItemID)) AddOrUpdateUpgradeInfo(toItemID, GetUpdgrades(fromItemID));
    }
};

}  // namespace vq
