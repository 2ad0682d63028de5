/*
 * Packs the ids of a store operation into a request and sends it through Execute together with the
 * caller's reply. Reading, checking, revoking and granting take a single call each. A purchase
 * takes two: the service call that buys, then a server function that is given the purchase's
 * result and the caller's reply. PurchaseItem does not run the check itself, so a caller that
 * wants it must call PrePurchaseValidation first.
 */
#include "game/economy/store/fab_store.h"

#include "game/backend/core/date_utils.h"

namespace vq {
namespace {

// The zone offset is read anew for each request. The special offer calls send the profile id
// without it.
FunctionsGetStoresRequest About(std::string profileID) {
    return {{std::move(profileID)}, DateUtils::GetZoneOffset()};
}

// The braces nest as the requests do: the profile part inside the store part, and that inside the
// item request.
FunctionStoreItemRequest About(std::string profileID, std::string storeID, std::string itemID) {
    return {{About(std::move(profileID)), std::move(storeID)}, std::move(itemID)};
}

}  // namespace

void FabStore::GetAllStores(std::string profileID, Reply<FunctionGetStoresResult> reply) {
    Execute(ServerFunctions::GetAllStoresMethod, About(profileID), reply);
}

void FabStore::GetAllStoreTitles(std::string profileID, Reply<FunctionGetStoreTitlesResult> reply) {
    Execute(ServerFunctions::GetAllStoreTitlesMethod, About(profileID), reply);
}

void FabStore::GetStoreByID(std::string profileID, std::string storeID, Reply<QuobStore> reply) {
    Execute(ServerFunctions::GetStoreByIDMethod, FunctionsGetStoreRequest{About(profileID), storeID}, reply);
}

void FabStore::GetStoreItemByID(std::string profileID, std::string storeID, std::string itemID,
                                Reply<QuobStoreItem> reply) {
    Execute(ServerFunctions::GetStoreItemByIDMethod, About(profileID, storeID, itemID), reply);
}

void FabStore::PrePurchaseValidation(std::string profileID, std::string storeID, std::string itemID,
                                     Reply<FunctionPreStorePurchaseResult> reply) {
    Execute(ServerFunctions::PreStorePurchaseProccessMethod, About(profileID, storeID, itemID), reply);
}

void FabStore::PurchaseItem(const FabPurchaseRequest& request, Reply<Purchase> reply) {
    // Captures by value, the request included, since this runs once the purchase is answered and
    // the reference may be gone by then.
    const auto report = [=](PurchaseItemResult& purchase) {
        // The flag is true for PACKS and false for every other item type.
        const FunctionValidateStorePurchaseRequest bought{About(request.ProfileID, request.StoreID, request.ItemID),
                                                          request.ItemType == ItemType::PACKS};
        Execute(ServerFunctions::PostStorePurchaseProccessMethod, bought, Purchase::Awaiting(purchase, reply));
    };
    Execute(ServiceCalls::PurchaseItem, request.ToServiceRequest(), reply.After<PurchaseItemResult>(report));
}

void FabStore::RevokeItemLimitation(std::string profileID, std::string storeID, std::string itemID,
                                    Reply<FunctionRevokeLimitationResult> reply) {
    Execute(ServerFunctions::RevokeStoreItemLimitationMethod, About(profileID, storeID, itemID), reply);
}

void FabStore::GetSpecialOffers(std::string profileID, Reply<FunctionSpecialOffersResult> reply) {
    Execute(ServerFunctions::GetSpecialOffersMethod, FunctionBaseRequest{profileID}, reply);
}

void FabStore::GrantSpecialOfferToProfile(std::string profileID, std::string itemID,
                                          Reply<FunctionGrantSpecialOfferResult> reply) {
    Execute(ServerFunctions::GrantSpecialOfferToProfileMethod, FunctionIDRequest{{profileID}, itemID}, reply);
}

}  // namespace vq
