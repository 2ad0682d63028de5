/*
 * Runs the store operations for the signed-in player by passing them to FabStore with SignedInID()
 * as the profile. Answer carries the server's reply over to the result that the caller's callback
 * takes, with a small lambda where a field has to be filled by hand. A purchase has two stages,
 * the check and then the buying, and its result also gets the store id and the limit from the post
 * step.
 */
#include "game/economy/store/quob_store_module.h"

#include "game/economy/items/purchase_reply.h"
#include "game/economy/items/quob_items_module.h"
#include "game/economy/store/fab_store.h"

namespace vq {
namespace {

FabStore& Fab() {
    return FabExecuter::Get<FabStore>();
}

}  // namespace

void QuobStoreModule::GetStores(Done<QuobGetStoresResult> done) {
    Fab().GetAllStores(SignedInID(), Answer(done));
}

void QuobStoreModule::GetStoreTitles(Done<QuobGetStoreTitlesResult> done) {
    Fab().GetAllStoreTitles(SignedInID(), Answer(done));
}

void QuobStoreModule::GetStoreByID(std::string storeID, Done<QuobGetStoreResult> done) {
    Fab().GetStoreByID(SignedInID(), storeID, Answer(done, [](auto& store, auto& result) { result.Store = store; }));
}

void QuobStoreModule::GetStoreItemByID(std::string storeID, std::string itemID, Done<QuobGetStoreItemResult> done) {
    const auto take = [](auto& item, auto& result) { result.Item = item; };
    Fab().GetStoreItemByID(SignedInID(), storeID, itemID, Answer(done, take));
}

// The item id comes before the store id here, the reverse of GetStoreItemByID. Both are strings,
// so a swapped call still compiles.
void QuobStoreModule::PurchaseStoreItem(std::string itemID, std::string storeID, std::string currencyCode,
                                        int currencyValue, Done<QuobPurchaseStoreItemResult> done) {
    const ItemType type = Get<QuobItemsModule>().TypeOfItem(itemID);
    const FabPurchaseRequest request{SignedInID(), itemID, storeID, currencyCode, currencyValue, type};
    const auto addLimit = [storeID](auto& postStep, auto& result) {
        result.StoreID = storeID;
        result.LimitationInfo = postStep.Limitation;
    };
    // Copies what it needs, as it runs from the answer to the check: no purchase request goes out
    // before that answer. The answer's content is not used.
    const auto buy = [=, this](auto&) {
        Fab().PurchaseItem(request, PurchaseReply(request, done, OnItemPurchased, addLimit));
    };
    Fab().PrePurchaseValidation(request.ProfileID, storeID, itemID, Then(done, buy));
}

void QuobStoreModule::RevokeItemStoreLimitation(std::string storeID, std::string itemID,
                                                Done<QuobRevokeLimitationResult> done) {
    Fab().RevokeItemLimitation(SignedInID(), storeID, itemID, Answer(done));
}

void QuobStoreModule::GetSpecialOffers(Done<QuobGetSpecialOffersResult> done) {
    Fab().GetSpecialOffers(SignedInID(), Answer(done));
}

void QuobStoreModule::GrantSpecialOfferToProfile(std::string itemID, Done<QuobSpecialOfferResult> done) {
    Fab().GrantSpecialOfferToProfile(SignedInID(), itemID, Answer(done));
}

}  // namespace vq
