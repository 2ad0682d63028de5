/*
 * Gives new accounts their starting items and offers, and lets players claim certain items once
 * each. The lists come from one title document, loaded and checked against the catalogue when the
 * feature is added, so the catalogue must be there before it. A player's claims are recorded in a
 * table before the items are granted; operators skip that step.
 */
#include "server/cloud/economy/inventory.h"
#include "server/cloud/economy/offers.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

constexpr std::string_view kGiftsKey = "QuobGifts";
// Counts the ids asked for; what is packed inside them does not count.
constexpr size_t kMaxGrantedAtOnce = 100;

/// What players get for nothing.
struct Gifts {
    std::vector<std::string> Starting;
    std::vector<std::string> StartingOffers;
    std::vector<std::string> Claimable;  ///< What a player may ask for, once each.
    RECORD(Gifts, Starting, StartingOffers, Claimable);
};

void GrantStartingGifts(Call& call) {
    const Gifts& gifts = call.Get<Gifts>();
    Inventory(call, call.profile).Grant(gifts.Starting);
    for (const std::string& item : gifts.StartingOffers) GrantSpecialOffer(call, call.profile, item);
}

void Claim(Call& call, const std::string& item) {
    if (std::ranges::count(call.Get<Gifts>().Claimable, item) == 0)
        Refuse(ServiceCode::NotAuthorized, ErrorCode::NOT_ENOUGH_RIGHTS, "Only an operator may give that away");
    // The primary key decides: a second claim of the same item is ignored, changes no row and is
    // refused here. So a player's request that lists an item twice fails.
    if (call.db.Execute("INSERT OR IGNORE INTO claimed_gifts VALUES (?, ?)", call.profile, item) == 0)
        Refuse(ErrorCode::ALREADY_REWARDED, "You have had this reward already");
}

FunctionGrantItemsResult GrantItems(Call& call, const GrantItemsToProfileRequest& request) {
    RequireAtMost(kMaxGrantedAtOnce, request.ItemsIDs, "The list");
    if (!call.isOperator) {
        for (const std::string& item : request.ItemsIDs) Claim(call, item);
    }
    return Inventory(call, call.profile).Grant(request.ItemsIDs);
}

}  // namespace

void AddGifts(Features& features) {
    features.Migrate("claimed_gifts", {R"(
        CREATE TABLE claimed_gifts (
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            item TEXT NOT NULL,
            PRIMARY KEY (profile, item)
        ) WITHOUT ROWID)"});
    const Gifts& gifts = features.Load<Gifts>(kGiftsKey);
    for (const auto* list : {&gifts.Starting, &gifts.StartingOffers, &gifts.Claimable}) {
        for (const std::string& item : *list) features.Get<Catalog>().Check(item, kGiftsKey);
    }
    features.OnAccountCreated(GrantStartingGifts);
    features.Write(ServerFunctions::GrantItemsToProfileMethod, Right::Owner, GrantItems);
}

}  // namespace vq::server
