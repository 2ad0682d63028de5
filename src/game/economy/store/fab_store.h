#pragma once

#include "game/economy/items/fab_items.h"
#include "protocol/economy/store.h"

namespace vq {

class FabStore : public FabExecuter {
public:
    using Purchase = CompletedPurchase<FunctionPostStorePurchaseResult>;

    void GetAllStores(std::string profileID, Reply<FunctionGetStoresResult> reply);
    void GetAllStoreTitles(std::string profileID, Reply<FunctionGetStoreTitlesResult> reply);
    void GetStoreByID(std::string profileID, std::string storeID, Reply<QuobStore> reply);
    void GetStoreItemByID(std::string profileID, std::string storeID, std::string itemID, Reply<QuobStoreItem> reply);
    /// Whether the store still sells it to the player. Its answer tells nothing more than success.
    void PrePurchaseValidation(std::string profileID, std::string storeID, std::string itemID,
                               Reply<FunctionPreStorePurchaseResult> reply);
    /// The purchase, then the step that reports a pack's currencies and what is left of the limit.
    void PurchaseItem(const FabPurchaseRequest& request, Reply<Purchase> reply);
    void RevokeItemLimitation(std::string profileID, std::string storeID, std::string itemID,
                              Reply<FunctionRevokeLimitationResult> reply);
    void GetSpecialOffers(std::string profileID, Reply<FunctionSpecialOffersResult> reply);
    void GrantSpecialOfferToProfile(std::string profileID, std::string itemID,
                                    Reply<FunctionGrantSpecialOfferResult> reply);
};

using IFabStore = FabStore;

}  // namespace vq
