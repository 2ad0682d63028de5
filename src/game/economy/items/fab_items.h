#pragma once

#include "game/backend/core/fab_executer.h"
#include "protocol/economy/catalog.h"
#include "protocol/economy/inventory.h"
#include "protocol/economy/purchase.h"

namespace vq {

/// A purchase with virtual currency, from the catalogue or from a store.
struct FabPurchaseRequest {
    std::string ProfileID;
    std::string ItemID;
    std::string StoreID;
    std::string CurrencyCode;
    int CurrencyValue = 0;
    vq::ItemType ItemType = vq::ItemType::ITEMS;

    /// The service's own call, which charges the price and grants the item.
    PurchaseItemRequest ToServiceRequest() const;
};

/// The answers of a purchase and of the step that follows it.
template <class PostStep>
struct CompletedPurchase {
    PurchaseItemResult purchase;
    PostStep postStep;

    /// For the post-step, once the purchase is made.
    static Reply<PostStep> Awaiting(const PurchaseItemResult& purchase, Reply<CompletedPurchase> reply) {
        const auto complete = [=](PostStep& postStep) {
            CompletedPurchase completed{purchase, postStep};
            reply.Succeed(completed);
        };
        return reply.template After<PostStep>(complete);
    }
};

class FabItems : public FabExecuter {
public:
    using Purchase = CompletedPurchase<FunctionPostPurchaseResult>;

    void FetchItems(Reply<FunctionFetchItemsResult> reply) { Execute(ServerFunctions::FetchItemsMethod, reply); }
    void GetCategories(Reply<FunctionGetCategoriesResult> reply) {
        Execute(ServerFunctions::GetItemsCategoriesMethod, reply);
    }
    void GetItems(ItemType type, std::string category, Reply<FunctionGetItemsResult> reply);
    void GetItemByID(std::string itemID, Reply<FunctionGetItemByIDResult> reply);
    /// Only a pack has a post-step, which reports the currencies in it.
    void PurchaseItem(const FabPurchaseRequest& request, Reply<Purchase> reply);
    void GrantItems(std::string profileID, std::vector<std::string> itemsIDs, bool containPack,
                    Reply<FunctionGrantItemsResult> reply);
};

using IFabItems = FabItems;

}  // namespace vq
