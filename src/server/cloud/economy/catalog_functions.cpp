/*
 * Serves the catalogue to players and lets an operator hand out a currency pack. `AddCatalog`
 * builds and checks the one shared `Catalog`, then registers the handlers, which get it through
 * the call. The reads answer from it and leave it unchanged; the one write credits the wallet of
 * the call's profile.
 */
#include "server/cloud/economy/catalog.h"
#include "server/cloud/economy/wallet.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

/// Those of `category`; all of them when it is empty.
std::vector<CatalogItem> InCategory(const CatalogListing& listing, std::string_view category) {
    // A copy, because the filter erases from it and the listing is shared between calls.
    std::vector<CatalogItem> items = listing.Catalog;
    std::erase_if(items, [&](const CatalogItem& item) { return !category.empty() && item.Category() != category; });
    return items;
}

// `Refuse` does not come back, so no result is needed after it.
CatalogListing GetCatalogItems(Call& call, const GetCatalogItemsRequest& request) {
    const Catalog& catalog = call.Get<Catalog>();
    if (request.CatalogVersion == CatalogKeys::Items) return catalog.Published().ItemsResult;
    if (request.CatalogVersion == CatalogKeys::Currency) return catalog.CurrencyPacks();
    Refuse(ServiceCode::InvalidParams, "There is no such catalogue");
}

FunctionFetchItemsResult FetchItems(Call& call) {
    return call.Get<Catalog>().Published();
}

FunctionGetCategoriesResult GetCategories(Call& call) {
    return {call.Get<Catalog>().Published().Categories};
}

// Both filters must pass: an empty category lets everything through, but the type is tested in any
// case.
FunctionGetItemsResult GetItems(Call& call, const FunctionGetItemsRequest& request) {
    std::vector<CatalogItem> items = InCategory(call.Get<Catalog>().Published().ItemsResult, request.SpecificCategory);
    std::erase_if(items, [&](const CatalogItem& item) { return !item.Is(request.ItemType); });
    return {{std::move(items)}};
}

FunctionGetItemByIDResult GetItemByID(Call& call, const FunctionIDRequest& request) {
    return {call.Get<Catalog>().Require(request.ID)};
}

FunctionCatalogItemsResult GetCurrencyPacks(Call& call, const FunctionKeyRequest& request) {
    return {InCategory(call.Get<Catalog>().CurrencyPacks(), request.Key)};
}

FunctionGrantCurrencyPackResult GrantCurrencyPack(Call& call, const FunctionGrantItemRequest& request) {
    const Catalog& catalog = call.Get<Catalog>();
    const std::vector<CatalogItem>& packs = catalog.CurrencyPacks().Catalog;
    // Packs are searched for in their own listing, as `Catalog::Find` covers the items only.
    const auto pack = std::ranges::find(packs, request.ItemID, &CatalogItem::ItemId);
    if (pack == packs.end()) Refuse(ServiceCode::ItemNotFound, ErrorCode::ITEM_NOT_FOUND, "There is no such pack");
    // Includes the currencies of packs inside the pack, so one credit covers them all.
    const Amounts currencies = catalog.CurrenciesIn(*pack);
    Wallet(call, call.profile).Add(currencies);
    return {call.profile, currencies};
}

}  // namespace

void AddCatalog(Features& features) {
    // Comes first: crafting and gifts check their documents against the catalogue while they are
    // being added, so this feature must be added before them.
    features.Emplace<Catalog>(features);
    features.Read(ServiceCalls::GetCatalogItems, Right::Player, GetCatalogItems);
    features.Read(ServerFunctions::FetchItemsMethod, Right::Player, FetchItems);
    features.Read(ServerFunctions::GetItemsCategoriesMethod, Right::Player, GetCategories);
    features.Read(ServerFunctions::GetFabItemsMethod, Right::Player, GetItems);
    features.Read(ServerFunctions::GetFabItemByIDMethod, Right::Player, GetItemByID);
    features.Read(ServerFunctions::GetCurrenciesPackMethod, Right::Player, GetCurrencyPacks);
    features.Write(ServerFunctions::GrantCurrencyPackMethod, Right::Operator, GrantCurrencyPack);
}

}  // namespace vq::server
