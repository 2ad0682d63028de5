/*
 * Handles purchases by passing each request to the seller registered for its catalogue, and
 * supplies the seller for ordinary items. That seller checks ownership, finds the price in the
 * catalog or a store, takes the payment and then grants the item. Other features add sellers with
 * AddSeller at startup and can charge through PayAgreedPrice.
 */
#include "server/cloud/economy/purchase.h"

#include "server/cloud/economy/inventory.h"
#include "server/cloud/economy/stores.h"
#include "server/cloud/economy/wallet.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

using Sellers = TextMap<Seller>;

PurchaseItemResult Purchase(Call& call, const PurchaseItemRequest& request) {
    const Seller* seller = call.Get<Sellers>().Find(request.CatalogVersion);
    if (!seller) Refuse(ServiceCode::InvalidParams, "Nothing is sold from that catalogue");
    return (*seller)(call, request);
}

PurchaseItemResult SellItem(Call& call, const PurchaseItemRequest& request) {
    const CatalogEntry& item = call.Get<Catalog>().Require(request.ItemId);
    Inventory inventory(call, call.profile);
    // Inventory leaves out expired instances, so an item of this kind can be bought again once the
    // old one has expired.
    if (item.oneOfAKind && !inventory.InstancesOf(item.ItemId).empty())
        Refuse(ServiceCode::AlreadyOwned, "You have this already, and there is only one of it");
    // Without a store the catalog's own prices apply.
    const Amounts prices =
        request.StoreId.empty() ? item.VirtualCurrencyPrices : TakeFromStore(call, request.StoreId, item.ItemId);
    // Payment comes before the grant, which records the price that was paid.
    const QuobPrice paid = PayAgreedPrice(call, request, prices);
    return {inventory.GrantBought(item.ItemId, paid).GrantedInstances};
}

/// The purchase has granted them already.
FunctionPostPurchaseResult ReportPackCurrencies(Call& call, const FunctionPostPurchaseRequest& request) {
    const Catalog& catalog = call.Get<Catalog>();
    return {catalog.CurrenciesIn(catalog.Require(request.ItemID))};
}

}  // namespace

// Works on a copy of the map and provides it again in place of the old one. A second seller for
// the same catalogue replaces the first.
void AddSeller(Features& features, std::string_view catalogVersion, Seller seller) {
    Sellers sellers = features.Get<Sellers>();
    sellers[catalogVersion] = seller;
    features.Provide(std::move(sellers));
}

// The buyer names the price they were shown, and any difference from the current one, higher or
// lower, is refused before the wallet is touched.
QuobPrice PayAgreedPrice(Call& call, const PurchaseItemRequest& request, const Amounts& prices) {
    const uint32_t* price = prices.Find(request.VirtualCurrency);
    if (!price) Refuse(ServiceCode::WrongPrice, "That cannot be bought with this currency");
    // Compares by value whatever the signs of the types, so a price of -1 does not match
    // 4294967295.
    if (std::cmp_not_equal(*price, request.Price)) Refuse(ServiceCode::WrongPrice, "The price has changed");
    Wallet(call, call.profile).Spend(request.VirtualCurrency, *price);
    return {request.VirtualCurrency, request.Price};
}

void AddPurchases(Features& features) {
    // The map has to exist before the first AddSeller, which reads it.
    features.Emplace<Sellers>();
    AddSeller(features, CatalogKeys::Items, SellItem);
    features.Write(ServiceCalls::PurchaseItem, Right::Owner, Purchase);
    features.Read(ServerFunctions::PostPurchaseProccessMethod, Right::Owner, ReportPackCurrencies);
}

}  // namespace vq::server
