/*
 * Declares the records and typed calls through which the game reads the catalogue from the server.
 * Each call constant ties a request type and a result type to the name of a server function, so a
 * change to a record affects the calls that carry it. One call fetches listing, categories and
 * completing documents together, while the others ask for a narrower piece. The category keys are
 * picked by the number of an ItemType, so their order must follow that enum: items, packs, loot
 * boxes.
 */
#pragma once

#include "protocol/categories.h"
#include "protocol/economy/catalog_item.h"
#include "protocol/economy/lootbox.h"
#include "protocol/economy/recipes.h"
#include "protocol/server_call.h"

namespace vq {

/// The title keys of the category lists, by `ItemType`.
inline constexpr std::array<std::string_view, 3> kCategoryKeys{"QuobCategories", "QuobPackCategories",
                                                               "QuobLutBoxesCategories"};

/// The documents that complete the catalogue.
struct FunctionGetItemsMetaData {
    QuobRecipeContainer Recipes;
    QuobItemUpgradesContainer Upgrades;
    QuobLootboxTable LootboxTable;
    RECORD(FunctionGetItemsMetaData, Recipes, Upgrades, LootboxTable);
};

// RECORD names only the fields added here; those of the base are reached through the base's own
// record.
struct FunctionFetchItemsResult : FunctionGetItemsMetaData {
    CatalogListing ItemsResult;
    TextMap<std::string> Categories;  ///< The JSON of each `vq::Categories`, by its title key.
    RECORD(FunctionFetchItemsResult, ItemsResult, Categories);
};

struct FunctionGetCategoriesResult {
    TextMap<std::string> CategoriesData;
    RECORD(FunctionGetCategoriesResult, CategoriesData);
};

struct FunctionGetItemsRequest : FunctionBaseRequest {
    std::string SpecificCategory;  ///< Empty for all.
    // The type is qualified because the member bears the same name and hides it inside the struct.
    vq::ItemType ItemType = vq::ItemType::ITEMS;
    RECORD(FunctionGetItemsRequest, SpecificCategory, ItemType);
};

struct FunctionGetItemsResult {
    CatalogListing ItemsResult;
    RECORD(FunctionGetItemsResult, ItemsResult);
};

struct FunctionFabItemRequest : FunctionBaseRequest {
    std::string ItemID;
    std::string CatalogID;
    RECORD(FunctionFabItemRequest, ItemID, CatalogID);
};

struct FunctionGetItemByIDResult {
    CatalogItem FabItem;
    RECORD(FunctionGetItemByIDResult, FabItem);
};

// Holds the items directly, without the CatalogListing that the listing results wrap around
// theirs.
struct FunctionCatalogItemsResult {
    std::vector<CatalogItem> Items;
    RECORD(FunctionCatalogItemsResult, Items);
};

}  // namespace vq

namespace vq::ServerFunctions {

// The first type is what the caller sends, the second what it gets back.
inline constexpr ServerCall<FunctionBaseRequest, FunctionFetchItemsResult> FetchItemsMethod{"FetchItems"};
inline constexpr ServerCall<FunctionBaseRequest, FunctionGetCategoriesResult> GetItemsCategoriesMethod{
    "GetItemsCategories"};
inline constexpr ServerCall<FunctionGetItemsRequest, FunctionGetItemsResult> GetFabItemsMethod{"GetFabItems"};
inline constexpr ServerCall<FunctionIDRequest, FunctionGetItemByIDResult> GetFabItemByIDMethod{"GetFabItemByID"};
inline constexpr ServerCall<FunctionKeyRequest, FunctionCatalogItemsResult> GetCurrenciesPackMethod{
    "GetCurrenciesPack"};

}  // namespace vq::ServerFunctions
