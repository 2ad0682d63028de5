#pragma once

#include "game/accounts/profile/signed_in.h"
#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/catalog_utils.h"
#include "game/economy/items/fab_items.h"

namespace vq {

/// How every purchase ends: the caller hears first, then `purchased`, and only then the inventory and the balances.
/// `fill(postStep, result)` adds what is a store's own.
template <class Result, class Fill>
auto PurchaseReply(const FabPurchaseRequest& request, Done<Result> done, Event<const Result&>& purchased, Fill fill) {
    const auto describe = [=](auto& completed, Result& result) {
        result.ItemID = request.ItemID;
        result.PriceCode = request.CurrencyCode;
        result.PriceValue = request.CurrencyValue;
        result.PurchasedInstances = CatalogUtils::ToQuobInventoryItems(completed.purchase.Items);
        result.PurchasedCurrencies = completed.postStep.PurchasedCurrencies;
        fill(completed.postStep, result);
    };
    return Answer(QuobModule::LoginGeneration(), done, describe, [&purchased](const Result& result) {
        purchased.Raise(result);
        QuobModule::Get<QuobInventoryModule>().AddRequest(result.PurchasedInstances);
        QuobModule::Get<QuobCurrencyModule>().ChangeRequest(result.PriceCode);
        QuobModule::Get<QuobCurrencyModule>().ChangeRequest(result.PurchasedCurrencies);
    });
}

}  // namespace vq
