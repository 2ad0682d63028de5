/*
 * Sends the catalogue, purchase and grant requests. A purchase takes one or two steps: the
 * service's own call, then for a pack a server function whose answer is joined to the first.
 */
#include "game/economy/items/fab_items.h"

#include "protocol/constants.h"

namespace vq {

PurchaseItemRequest FabPurchaseRequest::ToServiceRequest() const {
    return {std::string(CatalogKeys::Items), ItemID, CurrencyCode, CurrencyValue, StoreID};
}

void FabItems::GetItems(ItemType type, std::string category, Reply<FunctionGetItemsResult> reply) {
    // The empty braces leave the request's leading part at its defaults; purchases and grants put
    // the profile id there.
    Execute(ServerFunctions::GetFabItemsMethod, FunctionGetItemsRequest{{}, category, type}, reply);
}

void FabItems::GetItemByID(std::string itemID, Reply<FunctionGetItemByIDResult> reply) {
    Execute(ServerFunctions::GetFabItemByIDMethod, FunctionIDRequest{{}, itemID}, reply);
}

void FabItems::PurchaseItem(const FabPurchaseRequest& request, Reply<Purchase> reply) {
    // Captures copies, because `request` is only a reference and may be gone by the time the
    // service answers.
    const auto finish = [=](PurchaseItemResult& purchase) {
        if (request.ItemType == ItemType::PACKS) {
            return Execute(ServerFunctions::PostPurchaseProccessMethod,
                           FunctionPostPurchaseRequest{{request.ProfileID}, request.ItemID},
                           Purchase::Awaiting(purchase, reply));
        }
        // The post-step stays at its defaults, so code that reads the answer can treat every item
        // type alike.
        Purchase completed{purchase};
        reply.Succeed(completed);
    };
    Execute(ServiceCalls::PurchaseItem, request.ToServiceRequest(), reply.After<PurchaseItemResult>(finish));
}

void FabItems::GrantItems(std::string profileID, std::vector<std::string> itemsIDs, bool containPack,
                          Reply<FunctionGrantItemsResult> reply) {
    Execute(ServerFunctions::GrantItemsToProfileMethod, GrantItemsToProfileRequest{{profileID}, itemsIDs, containPack},
            reply);
}

}  // namespace vq
