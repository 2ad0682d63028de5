#pragma once

#include "game/backend/core/quob_module.h"
#include "game/economy/items/item_results.h"
#include "protocol/economy/catalog.h"

namespace vq {

struct QuobLoginResult;

/// The game's copy of the item catalogue, which the login fills, and the door to buying and granting from it.
class QuobItemsModule : public QuobModule {
public:
    Event<const QuobPurchaseItemWithCurrencyResult&> OnItemPurchased;
    Event<const QuobGrantItemsResult&> OnItemGranted;

    std::vector<std::string> ItemCategories;
    std::vector<std::string> PackCategories;
    std::vector<std::string> LootboxCategories;

    const std::vector<ItemPtr>& AllItems() const { return all_.Items; }
    const std::vector<PackPtr>& AllPacks() const { return all_.Packs; }
    const std::vector<LootboxPtr>& AllLootboxes() const { return all_.Lootboxes; }
    /// All three by id. An item that has left the catalogue stays here until the logout.
    const TextMap<BaseItemPtr>& ItemsDictionary() const { return byID_; }
    BaseItemPtr GetFromCache(std::string_view itemID) const { return byID_.ValueOr(itemID, nullptr); }
    /// An unknown item counts as a plain one, and is the server's to refuse.
    ItemType TypeOfItem(std::string_view itemID) const;
    /// Whether any of them is a pack.
    bool IsItemsFromPack(const std::vector<std::string>& itemsIDs) const;

    /// These three outlast a logout.
    const QuobRecipeContainer& Recipes() const { return recipes_; }
    const QuobItemUpgradesContainer& Upgrades() const { return upgrades_; }
    const QuobLootboxTable& LootboxTable() const { return *lootboxTable_; }
    /// Comes before the items are parsed, which take their recipes and drops from it.
    void ParseMetaData(const FunctionGetItemsMetaData& metaData);

    void FetchAll(Done<QuobFetchAllResult> done);
    void GetCategories(ItemType type, Done<QuobGetCategoriesResult> done);
    /// These two leave the cache alone.
    void GetQuobItems(const QuobGetItemsRequest& request, Done<QuobGetItemsResult> done);
    void GetQuobItemByID(std::string itemID, Done<QuobGetItemResult> done);

    /// Calls back, then raises the event, and only then updates the inventory and the balances.
    void PurchaseQuobItemWithCurrency(std::string itemID, std::string currencyCode, int currencyValue,
                                      Done<QuobPurchaseItemWithCurrencyResult> done);

    void GrantItem(std::string itemID, Done<QuobGrantItemsResult> done) { GrantItems({itemID}, done); }
    void GrantItems(std::vector<std::string> itemsIDs, Done<QuobGrantItemsResult> done);
    void GrantItemToProfile(std::string profileID, std::string itemID, Done<QuobGrantItemsResult> done) {
        GrantItemsToProfile(profileID, {itemID}, done);
    }
    void GrantItemsToProfile(std::string profileID, std::vector<std::string> itemsIDs, Done<QuobGrantItemsResult> done);

private:
    void Init() override;
    void OnLogout() override;
    void OnPlayerLogined(const QuobLoginResult& login);

    void ParseItems(const CatalogListing& listing);
    void ParseCategories(const TextMap<std::string>& documents);
    /// Adds the record's model of that type to `models`.
    BaseItemPtr AddModel(const CatalogItem& record, ItemType type, QuobGetItemsResult& models) const;
    std::array<std::vector<std::string>*, 3> CategoriesByType() {
        return {&ItemCategories, &PackCategories, &LootboxCategories};
    }

    QuobGetItemsResult all_;
    TextMap<BaseItemPtr> byID_;
    QuobRecipeContainer recipes_;
    QuobItemUpgradesContainer upgrades_;
    Shared<QuobLootboxTable> lootboxTable_ = QuobLootboxTable();
};

using IQuobItems = QuobItemsModule;

}  // namespace vq
