#pragma once

#include <functional>

#include "protocol/economy/item_instance.h"
#include "protocol/economy/recipes.h"
#include "protocol/server_call.h"

namespace vq {

enum class ItemDependencyType { NONE, ITEM, CURRENCY };

/// How much of one ingredient is needed, and how much the player has.
struct ItemDependencyState {
    std::string ID;  ///< An item id or a currency code.
    int NeedCount = 0;
    int PresentCount = 0;
    ItemDependencyType Type = ItemDependencyType::NONE;
    RECORD(ItemDependencyState, ID, NeedCount, PresentCount, Type);

    bool IsValid() const { return PresentCount >= NeedCount; }
};

struct CraftStateContainer {
    TextMap<ItemDependencyState> ItemsState;
    TextMap<ItemDependencyState> CurrenciesState;
    RECORD(CraftStateContainer, ItemsState, CurrenciesState);

    /// Tells how much the player has of an item id, or of a currency code.
    using Stock = std::function<int64_t(const std::string& id)>;
    static CraftStateContainer Of(const QuobItemDependency& needs, const Stock& items, const Stock& currencies);

    bool IsItemsReady() const;
    bool IsCurrenciesReady() const;
    bool IsFreeToCraft() const { return ItemsState.empty() && CurrenciesState.empty(); }
    /// Whether everything is there to craft or upgrade.
    bool ReadyToGraft() const { return IsItemsReady() && IsCurrenciesReady(); }
    /// The items, then the currencies.
    std::vector<ItemDependencyState> GetDependencyList() const;
};

/// What a recipe makes, and how near the player is to making it.
struct FunctionGetRecipeDepencencyState {
    std::string ItemIDToCraft;
    CraftStateContainer DependencyState;
    RECORD(FunctionGetRecipeDepencencyState, ItemIDToCraft, DependencyState);
};

struct FunctionGetNextUpgradeStateResult {
    std::string ProfileID;
    std::string ItemID;
    std::string InventoryItemID;
    bool IsMax = false;
    int NextUpgradeIndex = 0;  ///< The current one, at the maximum.
    int CurrentUpgradeIndex = 0;
    std::optional<QuobItemUpgradeState> NextUpgradeState;
    CraftStateContainer DependencyState;
    RECORD(FunctionGetNextUpgradeStateResult, ProfileID, ItemID, InventoryItemID, IsMax, NextUpgradeIndex,
           CurrentUpgradeIndex, NextUpgradeState, DependencyState);

    /// What lies ahead of `instance`, whose item has `levels`. The stocks leave the instance itself out.
    static FunctionGetNextUpgradeStateResult Of(std::string profileID, const ItemInstance& instance,
                                                const UpgradeLevels& levels, const CraftStateContainer::Stock& items,
                                                const CraftStateContainer::Stock& currencies);
};

/// What a craft or an upgrade took.
struct FunctionPayForDependencyResult {
    std::vector<std::string> SpendedInstanesIDs;  ///< The instances that were used up.
    Amounts SpendedCurrencies;                    ///< The currencies that were spent.
    Amounts ConsumedItems;                        ///< Uses taken from instances that remain.
    RECORD(FunctionPayForDependencyResult, SpendedInstanesIDs, SpendedCurrencies, ConsumedItems);
};

struct FunctionCraftFromRecipeResult : FunctionPayForDependencyResult {
    ItemInstance CraftedInstance;
    RECORD(FunctionCraftFromRecipeResult, CraftedInstance);
};

struct FunctionUpgradeItemResult : FunctionPayForDependencyResult {
    std::string ProfileID;
    int UpgradedLevelIndex = 0;
    ItemInstance UpgradedItem;
    RECORD(FunctionUpgradeItemResult, ProfileID, UpgradedLevelIndex, UpgradedItem);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionIDRequest, FunctionGetRecipeDepencencyState> GetRecipeDependencyStateMethod{
    "GetRecipeDependencyState"};
inline constexpr ServerCall<FunctionIDRequest, FunctionGetNextUpgradeStateResult> GetItemNextUpgradeStateMethod{
    "GetItemNextUpgradeState"};
inline constexpr ServerCall<FunctionIDRequest, FunctionCraftFromRecipeResult> CraftItemFromRecipeMethod{
    "CraftItemFromRecipe"};
inline constexpr ServerCall<FunctionIDRequest, FunctionCraftFromRecipeResult> CraftItemWithoutRecipeMethod{
    "CraftItemWithoutRecipe"};
inline constexpr ServerCall<FunctionIDRequest, FunctionUpgradeItemResult> UpgradeItemWithNextStateMethod{
    "UpgradeItemWithNextState"};

}  // namespace vq::ServerFunctions
