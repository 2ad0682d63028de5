/*
 * Answers what a player can see and buy in the stores, and counts a purchase when one is made.
 * Each request passes the same checks in turn: the store exists and is open, the item is on its
 * shelf and on sale, and something is left of its limit. Title data comes from `Shelves`, while a
 * live event can override whether a store or an item is enabled and what it costs. `TakeFromStore`
 * repeats the checks itself, so it depends on no earlier request.
 */
#include "server/cloud/economy/stores.h"

#include "server/cloud/accounts/levels.h"
#include "server/cloud/allowances.h"
#include "server/cloud/economy/catalog.h"
#include "server/cloud/economy/offers.h"
#include "server/cloud/feature.h"
#include "server/cloud/title_data.h"

namespace vq::server {
namespace {

std::string ItemKey(std::string_view storeID, std::string_view itemID) {
    return fmt::format("{}/{}", storeID, itemID);
}

// All conditions must hold together. With the default `ClanMembership` a store for clan members
// stays closed to everyone, and with the default `StatisticValues` each statistic counts as 0.
bool IsOpen(Call& call, std::string_view storeID, const Shelf& store) {
    if (!TitleOverlay::ReadOr(call, TitleOverlay::Store, storeID, store.Enable)) return false;
    if (store.HasClanLimit && !call.Get<ClanMembership>().isMember(call)) return false;
    if (store.HasLevelLimit && !Passes(LevelOf(call, call.profile), store.LevelFilter, store.LevelLimit)) return false;
    return !store.HasStatisticLimit || Passes(call.Get<StatisticValues>().valueOf(call, store.StatisticLimitName),
                                              store.StatisticFilter, store.StatisticLimitValue);
}

// An unknown store is refused with the same error code as a closed one.
const Shelf& RequireOpen(Call& call, const std::string& storeID) {
    const Shelf& store = call.Get<Shelves>().Store(storeID);
    if (!IsOpen(call, storeID, store)) Refuse(ErrorCode::STORE_NOT_ENBALED, "That store is closed");
    return store;
}

// In a store of offers an item's own `Enable` has no say: what counts is whether the player has an
// open offer for it. Whether the store itself is open is for the caller to check.
bool IsOnSale(Call& call, std::string_view storeID, const ShelfItem& item) {
    if (IsOfferStore(storeID)) return OpenOffer(call, storeID, item).has_value();
    return TitleOverlay::ReadOr(call, TitleOverlay::StoreItem, ItemKey(storeID, item.ItemID), item.Enable);
}

/// What the item costs there now: the title's prices, or those that a live event has set.
Amounts PricesOf(Call& call, std::string_view storeID, const ShelfItem& item) {
    // An override replaces the whole set of prices. Discounts were taken off `item.Prices` at
    // loading, so they do not reduce a price that a live event has set.
    return TitleOverlay::ReadOr(call, TitleOverlay::StorePrice, ItemKey(storeID, item.ItemID), item.Prices);
}

const ShelfItem& RequireOnSale(Call& call, const std::string& storeID, const std::string& itemID) {
    RequireOpen(call, storeID);
    const ShelfItem& item = call.Get<Shelves>().Item(storeID, itemID);
    if (!IsOnSale(call, storeID, item)) Refuse(ErrorCode::STORE_ITEM_NOT_AVAILABLE, "That is not on sale now");
    return item;
}

/// How often `Call::profile` has bought a limited store item in the current period.
Allowance PurchaseLimit(Call& call, std::string_view storeID, const ShelfItem& item) {
    // The store's id is part of the key, so an item that two stores sell is counted separately in
    // each.
    return {call, fmt::format("store/{}", storeID), item.ItemID, item.QuanityLimitPeriod, item.QuantityLimit};
}

void RequireLeft(const Allowance& limit) {
    if (!limit.Allows()) Refuse(ErrorCode::STORE_ITEM_NOT_AVAILABLE, "You have bought all of those");
}

// An item without a limit gives nothing, which is different from a limit with nothing left.
std::optional<StoreLimitationInfo> Limitation(Call& call, std::string_view storeID, const ShelfItem& item) {
    if (!item.HasQuantityLimit) return std::nullopt;
    const Allowance limit = PurchaseLimit(call, storeID, item);
    return StoreLimitationInfo{item.QuanityLimitPeriod, limit.Limit(), limit.Left(), limit.Ends()};
}

// Checks nothing, so callers first make sure that the item is on sale. Price and limitation are
// filled in here because they depend on the moment and the player.
QuobStoreItem Shown(Call& call, const std::string& storeID, const ShelfItem& item) {
    QuobStoreItem shown = item.Shown(storeID);
    shown.Prices = PricesOf(call, storeID, item);
    shown.Limitation = Limitation(call, storeID, item);
    return shown;
}

QuobStoreTitle Title(const std::string& storeID, const Shelf& store) {
    return {store, storeID, store.DisplayName, store.Description};
}

// Leaves out items that are not on sale, so an open store can come back empty. The caller has
// already checked that the store is open.
QuobStore Shown(Call& call, const std::string& storeID, const Shelf& store) {
    QuobStore shown{Title(storeID, store)};
    for (const ShelfItem& item : store.Items) {
        if (IsOnSale(call, storeID, item)) shown.Items.push_back(Shown(call, storeID, item));
    }
    return shown;
}

FunctionGetStoreTitlesResult GetTitles(Call& call, const FunctionsGetStoresRequest& request) {
    // The offset is noted before anything else, so that a period worked out later in this call can
    // already follow it.
    NoteZoneOffset(call, request.TimeZoneOffset);
    const Shelves& shelves = call.Get<Shelves>();
    FunctionGetStoreTitlesResult result;
    for (const std::string& id : shelves.Listed()) {
        if (IsOpen(call, id, shelves.Store(id))) result.StoreTitles.push_back(Title(id, shelves.Store(id)));
    }
    return result;
}

FunctionGetStoresResult GetStores(Call& call, const FunctionsGetStoresRequest& request) {
    FunctionGetStoresResult result;
    // `GetTitles` notes the time zone and drops the closed stores, so neither is repeated here.
    for (const QuobStoreTitle& title : GetTitles(call, request).StoreTitles)
        result.Stores.push_back(Shown(call, title.ID, call.Get<Shelves>().Store(title.ID)));
    return result;
}

QuobStore GetStore(Call& call, const FunctionsGetStoreRequest& request) {
    NoteZoneOffset(call, request.TimeZoneOffset);
    return Shown(call, request.StoreID, RequireOpen(call, request.StoreID));
}

QuobStoreItem GetItem(Call& call, const FunctionStoreItemRequest& request) {
    NoteZoneOffset(call, request.TimeZoneOffset);
    return Shown(call, request.StoreID, RequireOnSale(call, request.StoreID, request.ItemID));
}

// There is no request and so no time zone to note, which is why this can be a plain read.
FunctionSpecialOffersResult GetOffers(Call& call) {
    FunctionSpecialOffersResult result;
    for (const auto id : {StoresContainer::GLOBAL_OFFER_STORE_ID, StoresContainer::PROFILE_OFFER_STORE_ID}) {
        const Shelf& store = call.Get<Shelves>().Store(id);
        if (!IsOpen(call, id, store)) continue;
        for (const ShelfItem& item : store.Items) {
            // Asks for the offer directly instead of through `IsOnSale`, because the result is
            // built from the offer itself.
            std::optional<QuobSpecialOffer> offer = OpenOffer(call, id, item);
            if (!offer) continue;
            offer->Limitation = Limitation(call, id, item);
            result.Offers.push_back(std::move(*offer));
        }
    }
    return result;
}

// A game can skip or repeat the steps before and after a purchase, so they only check and report.

FunctionPreStorePurchaseResult BeforePurchase(Call& call, const FunctionStoreItemRequest& request) {
    NoteZoneOffset(call, request.TimeZoneOffset);
    const ShelfItem& item = RequireOnSale(call, request.StoreID, request.ItemID);
    // Nothing is reserved here. The purchase can still be refused if the last one goes in the
    // meantime.
    if (item.HasQuantityLimit) RequireLeft(PurchaseLimit(call, request.StoreID, item));
    return {true};
}

FunctionPostStorePurchaseResult AfterPurchase(Call& call, const FunctionValidateStorePurchaseRequest& request) {
    NoteZoneOffset(call, request.TimeZoneOffset);
    // Does not ask whether the item is on sale: the purchase just made may have closed its offer,
    // and the report would then be refused.
    const ShelfItem& item = call.Get<Shelves>().Item(request.StoreID, request.ItemID);
    const Catalog& catalog = call.Get<Catalog>();
    return {{catalog.CurrenciesIn(catalog.Require(item.ItemID))}, Limitation(call, request.StoreID, item)};
}

FunctionRevokeLimitationResult RevokeLimit(Call& call, const FunctionStoreItemRequest& request) {
    NoteZoneOffset(call, request.TimeZoneOffset);
    PurchaseLimit(call, request.StoreID, call.Get<Shelves>().Item(request.StoreID, request.ItemID)).Revoke();
    return {call.profile, request.StoreID, request.ItemID};
}

}  // namespace

// The checks come before any change. The limit is counted before the caller takes payment, so a
// caller has to do both in the same call.
Amounts TakeFromStore(Call& call, const std::string& storeID, const std::string& itemID) {
    const ShelfItem& item = RequireOnSale(call, storeID, itemID);
    if (item.HasQuantityLimit) {
        Allowance limit = PurchaseLimit(call, storeID, item);
        RequireLeft(limit);
        limit.Use();
    }
    // `RequireOnSale` has found this offer open in the same call, so there is a value to
    // dereference. The offer is closed after the limit has been checked, so a used-up limit does
    // not cost the player the offer.
    if (IsOfferStore(storeID)) CloseOffer(call, *OpenOffer(call, storeID, item));
    return PricesOf(call, storeID, item);
}

void AddStores(Features& features) {
    // The constructor checks every item against the catalogue and the currencies, so both have to
    // be there by now.
    features.Emplace<Shelves>(features);
    features.Emplace<ClanMembership>();
    features.Emplace<StatisticValues>();
    // Those that look note the player's time zone, and write only when it has changed.
    features.ReadUnlessWriting(ServerFunctions::GetAllStoresMethod, Right::Owner, GetStores);
    features.ReadUnlessWriting(ServerFunctions::GetAllStoreTitlesMethod, Right::Owner, GetTitles);
    features.ReadUnlessWriting(ServerFunctions::GetStoreByIDMethod, Right::Owner, GetStore);
    features.ReadUnlessWriting(ServerFunctions::GetStoreItemByIDMethod, Right::Owner, GetItem);
    features.ReadUnlessWriting(ServerFunctions::PreStorePurchaseProccessMethod, Right::Owner, BeforePurchase);
    features.ReadUnlessWriting(ServerFunctions::PostStorePurchaseProccessMethod, Right::Owner, AfterPurchase);
    // This is not left to the player, who could otherwise lift a limit by resetting the count.
    features.Write(ServerFunctions::RevokeStoreItemLimitationMethod, Right::Operator, RevokeLimit);
    features.Read(ServerFunctions::GetSpecialOffersMethod, Right::Owner, GetOffers);
}

}  // namespace vq::server
