#pragma once

#include "game/backend/core/quob_module.h"
#include "game/economy/items/item_results.h"
#include "protocol/economy/store.h"

namespace vq {

struct QuobGetStoresResult : QuobBaseResult, FunctionGetStoresResult {};
struct QuobGetStoreTitlesResult : QuobBaseResult, FunctionGetStoreTitlesResult {};
struct QuobRevokeLimitationResult : QuobBaseResult, FunctionRevokeLimitationResult {};
struct QuobGetSpecialOffersResult : QuobBaseResult, FunctionSpecialOffersResult {};
struct QuobSpecialOfferResult : QuobBaseResult, FunctionGrantSpecialOfferResult {};

struct QuobGetStoreResult : QuobBaseResult {
    QuobStore Store;
};

struct QuobGetStoreItemResult : QuobBaseResult {
    QuobStoreItem Item;
};

struct QuobPurchaseStoreItemResult : QuobPurchaseItemWithCurrencyResult {
    std::string StoreID;
    std::optional<StoreLimitationInfo> LimitationInfo;  ///< After this purchase; none for an item without a limit.
};

/// The stores and special offers of the signed-in player. Every rule is the server's, and nothing is cached.
class QuobStoreModule : public QuobModule {
public:
    Event<const QuobPurchaseStoreItemResult&> OnItemPurchased;

    void GetStores(Done<QuobGetStoresResult> done);
    void GetStoreTitles(Done<QuobGetStoreTitlesResult> done);
    void GetStoreByID(std::string storeID, Done<QuobGetStoreResult> done);
    void GetStoreItemByID(std::string storeID, std::string itemID, Done<QuobGetStoreItemResult> done);

    /// Calls back, then raises the event, and only then updates the inventory and the balances.
    void PurchaseStoreItem(std::string itemID, std::string storeID, std::string currencyCode, int currencyValue,
                           Done<QuobPurchaseStoreItemResult> done);
    void RevokeItemStoreLimitation(std::string storeID, std::string itemID, Done<QuobRevokeLimitationResult> done);

    void GetSpecialOffers(Done<QuobGetSpecialOffersResult> done);
    void GrantSpecialOfferToProfile(std::string itemID, Done<QuobSpecialOfferResult> done);
};

using IStore = QuobStoreModule;

}  // namespace vq
