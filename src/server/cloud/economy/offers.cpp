/*
 * Runs special offers of two kinds: those open to everyone, and those granted to single players.
 * The state of the first is a row per item in global_offers, together with a list in each profile
 * of the offer instances bought. The second live wholly in the profile's own document of granted
 * offers. A purchase asks OpenOffer whether the offer can be bought and reports back through
 * CloseOffer, which makes that same run unavailable to the buyer.
 */
#include "server/cloud/economy/offers.h"

#include "protocol/economy/offers.h"
#include "server/cloud/accounts/profile_data.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

constexpr std::string_view kGlobal = StoresContainer::GLOBAL_OFFER_STORE_ID;
constexpr std::string_view kGranted = StoresContainer::PROFILE_OFFER_STORE_ID;

// A profile that has nothing stored under the key gets an empty document.
template <class Document>
Document Read(Call& call, std::string_view key) {
    const std::optional<std::string> text = ReadProfileData(call, call.profile, key);
    return text ? JsonPlugin::FromJson<Document>(*text) : Document();
}

void Write(Call& call, std::string_view key, const auto& document) {
    WriteProfileData(call, call.profile, key, JsonPlugin::ToJson(document));
}

// Outdated offers are dropped from the copy only. The stored document loses them the next time a
// caller writes the list back.
ProfileOffers GrantedOffers(Call& call) {
    auto offers = Read<ProfileOffers>(call, PlayerDataKeys::ProfileOffers);
    offers.RemoveOutDated(call.now);
    return offers;
}

// Each run gets a new id, by which purchases are told apart. An item with a duration counts from
// now, so 3600 seconds started at 12:00 end at 13:00; any other takes the item's own end date,
// which may be none.
ProfileOfferInfo NewRun(Call& call, std::string_view storeID, const ShelfItem& item) {
    const auto ends = item.HasDuration ? call.now + std::chrono::seconds(item.OfferDuration) : item.EndDate;
    return {NewId(), std::string(storeID), item.ItemID, ends};
}

/// The title decides until the offer is first started or stopped.
std::optional<ProfileOfferInfo> GlobalRun(Call& call, const ShelfItem& item) {
    // These are the title's values, which stand while the item has no row in the table.
    ProfileOfferInfo run{item.InstanceID, std::string(kGlobal), item.ItemID, item.EndDate};
    bool running = item.Enable;
    // A row replaces the title's switch, instance and end date together. The columns must stay in
    // the order of the tie below.
    if (const auto stored = call.db.One<bool, std::string, std::optional<Date>>(
            "SELECT running, instance, ends FROM global_offers WHERE item = ?", item.ItemID))
        std::tie(running, run.OfferInstanceID, run.EndDate) = *stored;
    // A run whose time is over counts as not running even if its row says otherwise, so it can be
    // started again without a stop.
    return running && run.IsActive(call.now) ? std::optional(run) : std::nullopt;
}

// The item is the primary key, so this overwrites its earlier row. The values have no column names
// and must follow the order of the table.
void StoreGlobalRun(Call& call, const ProfileOfferInfo& run, bool running) {
    call.db.Execute("REPLACE INTO global_offers VALUES (?, ?, ?, ?)", run.ItemID, running, run.OfferInstanceID,
                    run.EndDate);
}

// OfferDuration is the item's full length, not the time left, which follows from the end date.
QuobSpecialOffer Shown(const ShelfItem& item, const ProfileOfferInfo& run) {
    return {item.Shown(run.StoreID), run.OfferInstanceID, run.EndDate.has_value(), item.OfferDuration, run.EndDate};
}

FunctionGrantSpecialOfferResult Grant(Call& call, const FunctionIDRequest& request) {
    std::optional<QuobSpecialOffer> offer = GrantSpecialOffer(call, call.profile, request.ID);
    if (!offer) Refuse(ErrorCode::OFFER_ALREADY_GRANTRED, "The player has this offer already");
    return {std::move(*offer)};
}

FunctionStartOfferResult Start(Call& call, const FunctionIDRequest& request) {
    return StartGlobalOffer(call, request.ID);
}

FunctionStopOfferResult Stop(Call& call, const FunctionIDRequest& request) {
    return StopGlobalOffer(call, request.ID);
}

}  // namespace

bool IsOfferStore(std::string_view storeID) {
    return storeID == kGlobal || storeID == kGranted;
}

// Treats any store other than the granted one as the global one, so callers should ask
// IsOfferStore first.
std::optional<QuobSpecialOffer> OpenOffer(Call& call, std::string_view storeID, const ShelfItem& item) {
    if (storeID == kGranted) {
        const ProfileOffers granted = GrantedOffers(call);
        const ProfileOfferInfo* run = granted.GetOfferByItemID(item.ItemID);
        // Switching the item off in the title hides it even from players to whom it was granted.
        return run && item.Enable ? std::optional(Shown(item, *run)) : std::nullopt;
    }
    const std::optional<ProfileOfferInfo> run = GlobalRun(call, item);
    // Purchases are matched by instance and not by item, so having bought an earlier run does not
    // block this one.
    if (!run || Read<OfferContainer>(call, PlayerDataKeys::PurchasedOffers).OfferPurchased(run->OfferInstanceID))
        return std::nullopt;
    return Shown(item, *run);
}

// A granted offer is taken off the player's list, after which it can be granted anew. For a global
// one the instance id is noted, as the run goes on for everyone else.
void CloseOffer(Call& call, const QuobSpecialOffer& offer) {
    if (offer.StoreID == kGranted) {
        ProfileOffers granted = GrantedOffers(call);
        granted.RemoveOffer(offer.ItemID);
        return Write(call, PlayerDataKeys::ProfileOffers, granted);
    }
    auto bought = Read<OfferContainer>(call, PlayerDataKeys::PurchasedOffers);
    bought.AddOffer(offer.OfferInstanceID);
    Write(call, PlayerDataKeys::PurchasedOffers, bought);
}

std::optional<QuobSpecialOffer> GrantSpecialOffer(Call& call, const std::string& profile, const std::string& itemID) {
    // The caller may be acting for another profile, so the offers are read and written through a
    // call made for the receiver.
    Call owner = call.For(profile);
    const ShelfItem& item = call.Get<Shelves>().Item(kGranted, itemID);
    ProfileOffers granted = GrantedOffers(owner);
    // GrantedOffers has already dropped outdated offers, so one that has run out does not stand in
    // the way of a new grant.
    if (granted.GetOfferByItemID(itemID)) return std::nullopt;
    granted.AddOffer(NewRun(call, kGranted, item));
    Write(owner, PlayerDataKeys::ProfileOffers, granted);
    return Shown(item, granted.Offers.back());
}

FunctionStartOfferResult StartGlobalOffer(Call& call, const std::string& itemID) {
    const ShelfItem& item = call.Get<Shelves>().Item(kGlobal, itemID);
    if (GlobalRun(call, item)) Refuse(ErrorCode::TASK_ALREADY_RUNNING, "That offer is running already");
    const ProfileOfferInfo run = NewRun(call, kGlobal, item);
    StoreGlobalRun(call, run, true);
    return {{itemID, run.OfferInstanceID}, run.EndDate};
}

FunctionStopOfferResult StopGlobalOffer(Call& call, const std::string& itemID) {
    const std::optional<ProfileOfferInfo> run = GlobalRun(call, call.Get<Shelves>().Item(kGlobal, itemID));
    if (!run) Refuse(ErrorCode::TASK_ALREADY_STOPPED, "That offer is not running");
    // The row is kept with running off rather than deleted, since without a row the title's own
    // switch would decide again.
    StoreGlobalRun(call, *run, false);
    return {itemID, run->OfferInstanceID};
}

void AddOffers(Features& features) {
    features.Migrate("global_offers", {R"(
        CREATE TABLE global_offers (
            item TEXT PRIMARY KEY,
            running INTEGER NOT NULL,
            instance TEXT NOT NULL,
            ends INTEGER
        ) WITHOUT ROWID)"});
    features.Write(ServerFunctions::GrantSpecialOfferToProfileMethod, Right::Operator, Grant);
    features.Write(ServerFunctions::StartSpecialOfferMethod, Right::Operator, Start);
    features.Write(ServerFunctions::StopSpecialOfferMethod, Right::Operator, Stop);
}

}  // namespace vq::server
