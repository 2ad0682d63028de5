/*
 * Declares what catalogue, grant and purchase calls hand to their callbacks, each type extending
 * the common result. Models are held by shared pointer, so a caller may keep them after the result
 * is gone.
 */
#pragma once

#include "game/backend/core/quob_result.h"
#include "game/economy/inventory/quob_inventory_item.h"

namespace vq {

struct QuobGetItemsRequest {
    std::string SpecificCategory;
    vq::ItemType ItemType = vq::ItemType::ITEMS;
};

struct QuobGetItemsResult : QuobBaseResult {
    std::vector<ItemPtr> Items;
    std::vector<PackPtr> Packs;
    std::vector<LootboxPtr> Lootboxes;
};

struct QuobFetchAllResult : QuobGetItemsResult {
    QuobRecipeContainer Recipes;
    QuobItemUpgradesContainer Upgrades;
    std::vector<std::string> ItemsCategories;
    std::vector<std::string> PacksCategories;
    std::vector<std::string> LootboxCategories;
};

struct QuobGetCategoriesResult : QuobBaseResult {
    std::vector<std::string> Categories;
};

struct QuobGetItemResult : QuobBaseResult {
    ItemPtr Item;
    PackPtr Pack;
    LootboxPtr Lootbox;

    // The type needs its `vq::` prefix because this method has the same name and hides it within
    // the struct.
    vq::ItemType ItemType() const {
        using enum vq::ItemType;
        // The first pointer that is set decides. With none set the answer is still `ITEMS`, so
        // check the pointers before relying on it.
        return Item ? ITEMS : Pack ? PACKS : Lootbox ? LOOT_BOXES : ITEMS;
    }
};

struct QuobGrantItemsResult : QuobBaseResult {
    std::string TargetID;
    InventoryItems GrantedInstances;
    Amounts GrantedCurrencies;
};

struct QuobPurchaseItemWithCurrencyResult : QuobBaseResult {
    std::string ItemID;
    InventoryItems PurchasedInstances;
    Amounts PurchasedCurrencies;  ///< Those that came in a pack.
    std::string PriceCode;
    int PriceValue = 0;
};

}  // namespace vq
