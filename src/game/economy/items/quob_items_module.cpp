/*
 * Keeps the item catalogue that arrives at login or through FetchAll as typed lists and an id
 * index, and sends purchases and grants to the server. A login or a full fetch passes through
 * ParseItems, where AddModel turns records into models with the recipes, upgrades and lootbox
 * table held at that moment. Metadata therefore has to be stored before the items are parsed. The
 * queries for one category or one item build their models the same way but hand them straight to
 * the caller.
 */
#include "game/economy/items/quob_items_module.h"

#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/profile/signed_in.h"
#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/catalog_utils.h"
#include "game/economy/items/purchase_reply.h"
#include "protocol/categories.h"

namespace vq {
namespace {

// The order matters to ParseItems: a record that matches several types is indexed under the last
// of them.
constexpr ItemType kItemTypes[] = {ItemType::ITEMS, ItemType::PACKS, ItemType::LOOT_BOXES};

FabItems& Fab() {
    return FabExecuter::Get<FabItems>();
}

}  // namespace

void QuobItemsModule::Init() {
    Get<QuobAuthModule>().OnLoginEvent.Add(this, &QuobItemsModule::OnPlayerLogined);
}

void QuobItemsModule::OnPlayerLogined(const QuobLoginResult& login) {
    // An empty catalogue leaves the cached items as they are, since ParseItems would otherwise
    // reset the lists.
    if (!login.ItemsResult.Catalog.empty()) ParseItems(login.ItemsResult);
    ParseCategories(login.ItemsCategoryData);
}

// Recipes, upgrades and the lootbox table are left in place, so a later login can build models
// before new metadata comes.
void QuobItemsModule::OnLogout() {
    all_ = {};
    byID_.clear();
    for (auto* categories : CategoriesByType()) categories->clear();
}

void QuobItemsModule::ParseMetaData(const FunctionGetItemsMetaData& metaData) {
    recipes_ = metaData.Recipes;
    upgrades_ = metaData.Upgrades;
    lootboxTable_ = metaData.LootboxTable;
}

// Any type other than packs and lootboxes falls through to a plain item. emplace_back returns the
// new element, so the list and the caller's pointer refer to one model.
BaseItemPtr QuobItemsModule::AddModel(const CatalogItem& record, ItemType type, QuobGetItemsResult& models) const {
    using namespace CatalogUtils;
    if (type == ItemType::PACKS) return models.Packs.emplace_back(ToQuobPack(record));
    if (type == ItemType::LOOT_BOXES) return models.Lootboxes.emplace_back(ToQuobLootbox(record, lootboxTable_));
    return models.Items.emplace_back(
        ToQuobItem(record, recipes_.GetRecipe(record.ItemId), upgrades_.GetUpdgrades(record.ItemId)));
}

// The lists are rebuilt from nothing, while byID_ is only overwritten entry by entry. A record
// that is both ITEMS and LOOT_BOXES lands in both lists, and byID_ ends with the lootbox because
// that pass runs later.
void QuobItemsModule::ParseItems(const CatalogListing& listing) {
    all_ = {};
    for (const ItemType type : kItemTypes) {
        for (const CatalogItem& record : listing.Catalog) {
            if (record.Is(type)) byID_[record.ItemId] = AddModel(record, type, all_);
        }
    }
}

// kCategoryKeys and CategoriesByType must keep the same order and length, as one index serves
// both. A type whose document is absent keeps its previous list.
void QuobItemsModule::ParseCategories(const TextMap<std::string>& documents) {
    for (size_t type = 0; type < kCategoryKeys.size(); ++type) {
        if (const std::string* text = documents.Find(kCategoryKeys[type])) {
            *CategoriesByType()[type] = JsonPlugin::FromJson<Categories>(*text).List;
        }
    }
}

ItemType QuobItemsModule::TypeOfItem(std::string_view itemID) const {
    const BaseItemPtr item = GetFromCache(itemID);
    return item ? item->Type : ItemType::ITEMS;
}

// One pack is enough: a list of two plain items and a pack gives true for the whole list. An empty
// list, or an empty cache, gives false.
bool QuobItemsModule::IsItemsFromPack(const std::vector<std::string>& itemsIDs) const {
    return std::ranges::any_of(all_.Packs,
                               [&](const PackPtr& pack) { return std::ranges::count(itemsIDs, pack->ItemID) > 0; });
}

void QuobItemsModule::FetchAll(Done<QuobFetchAllResult> done) {
    Fab().FetchItems(Answer(done, [this](auto& body, auto& result) {
        // Metadata goes first because ParseItems reads recipes_, upgrades_ and lootboxTable_ while
        // it builds the models.
        ParseMetaData(body);
        ParseItems(body.ItemsResult);
        ParseCategories(body.Categories);
        result = {all_, recipes_, upgrades_, ItemCategories, PackCategories, LootboxCategories};
        // The assignment above replaces the whole result, flag included, so success is set after
        // it.
        result.IsSuccess = true;
    }));
}

void QuobItemsModule::GetCategories(ItemType type, Done<QuobGetCategoriesResult> done) {
    Fab().GetCategories(Answer(done, [=, this](auto& body, auto& result) {
        ParseCategories(body.CategoriesData);
        // The numeric value of ItemType is the index here, so the enum must follow the order of
        // kCategoryKeys. A type beyond the keys leaves the categories of the result untouched.
        if (size_t(type) < kCategoryKeys.size()) result.Categories = *CategoriesByType()[size_t(type)];
    }));
}

void QuobItemsModule::GetQuobItems(const QuobGetItemsRequest& request, Done<QuobGetItemsResult> done) {
    Fab().GetItems(request.ItemType, request.SpecificCategory, Answer(done, [=, this](auto& body, auto& result) {
                       // Records are taken as the requested type without asking Is, unlike in
                       // ParseItems.
                       for (const CatalogItem& record : body.ItemsResult.Catalog)
                           AddModel(record, request.ItemType, result);
                   }));
}

void QuobItemsModule::GetQuobItemByID(std::string itemID, Done<QuobGetItemResult> done) {
    Fab().GetItemByID(itemID, Answer(done, [this](auto& body, auto& result) {
                          // A scratch set, so that AddModel can be reused; each list gets at most
                          // one model, which is then moved to its own field of the result.
                          QuobGetItemsResult models;
                          for (const ItemType type : kItemTypes) {
                              if (body.FabItem.Is(type)) AddModel(body.FabItem, type, models);
                          }
                          if (!models.Items.empty()) result.Item = models.Items[0];
                          if (!models.Packs.empty()) result.Pack = models.Packs[0];
                          if (!models.Lootboxes.empty()) result.Lootbox = models.Lootboxes[0];
                      }));
}

void QuobItemsModule::PurchaseQuobItemWithCurrency(std::string itemID, std::string currencyCode, int currencyValue,
                                                   Done<QuobPurchaseItemWithCurrencyResult> done) {
    // The type comes from the cache, so an item that is not cached goes out as ITEMS.
    const FabPurchaseRequest request{SignedInID(), itemID, {}, currencyCode, currencyValue, TypeOfItem(itemID)};
    Fab().PurchaseItem(request, PurchaseReply(request, done, OnItemPurchased, [](auto&, auto&) {}));
}

void QuobItemsModule::GrantItems(std::vector<std::string> itemsIDs, Done<QuobGrantItemsResult> done) {
    GrantItemsToProfile(SignedInID(), itemsIDs, done);
}

void QuobItemsModule::GrantItemsToProfile(std::string profileID, std::vector<std::string> itemsIDs,
                                          Done<QuobGrantItemsResult> done) {
    // The profile id is captured by value, because the answer arrives after this method has
    // returned.
    const auto take = [=, this](auto& body, auto& result) {
        result.TargetID = profileID;
        result.GrantedInstances = CatalogUtils::ToQuobInventoryItems(body.GrantedInstances);
        result.GrantedCurrencies = body.GrantedCurrencies;
        // Another profile's grant is reported to the caller but must not touch the signed-in
        // player's inventory or balances, nor raise the event. The test runs when the answer
        // comes, so it also covers a change of player during the wait.
        if (!IsSignedIn(profileID)) return;
        Get<QuobInventoryModule>().AddRequest(result.GrantedInstances);
        Get<QuobCurrencyModule>().ChangeRequest(result.GrantedCurrencies);
        OnItemGranted.Raise(result);
    };
    Fab().GrantItems(profileID, itemsIDs, IsItemsFromPack(itemsIDs), Answer(done, take));
}

}  // namespace vq
