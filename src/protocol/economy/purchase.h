#pragma once

#include "protocol/economy/currency.h"
#include "protocol/economy/item_instance.h"
#include "protocol/server_call.h"

namespace vq {

/// The service's own catalogue purchase, which pays and grants in one step.
struct PurchaseItemRequest {
    std::string CatalogVersion;
    std::string ItemId;
    std::string VirtualCurrency;
    int Price = 0;        ///< What the player agreed to. The service refuses any but its own.
    std::string StoreId;  ///< Empty to buy at the catalogue's price.
    RECORD(PurchaseItemRequest, CatalogVersion, ItemId, VirtualCurrency, Price, StoreId);
};

struct PurchaseItemResult {
    std::vector<ItemInstance> Items;  ///< A pack comes first, then its contents.
    RECORD(PurchaseItemResult, Items);
};

struct FunctionPostPurchaseRequest : FunctionBaseRequest {
    std::string ItemID;
    RECORD(FunctionPostPurchaseRequest, ItemID);
};

struct FunctionPostPurchaseResult {
    Amounts PurchasedCurrencies;  ///< What was in the pack.
    RECORD(FunctionPostPurchaseResult, PurchasedCurrencies);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionPostPurchaseRequest, FunctionPostPurchaseResult> PostPurchaseProccessMethod{
    "PostPurchaseProccess"};

}  // namespace vq::ServerFunctions

namespace vq::ServiceCalls {

inline constexpr auto PurchaseItem = ServiceCallOf<PurchaseItemRequest, PurchaseItemResult>("PurchaseItem");

}  // namespace vq::ServiceCalls
