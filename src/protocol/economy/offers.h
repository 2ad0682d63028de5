#pragma once

#include "base/fields.h"

namespace vq {

/// The offers to everyone that a player has bought.
struct OfferContainer {
    std::vector<std::string> OfferIDs;
    RECORD(OfferContainer, OfferIDs);

    bool OfferPurchased(std::string_view offerInstanceID) const;
    /// An empty id is ignored.
    void AddOffer(std::string offerInstanceID);
};

struct ProfileOfferInfo {
    std::string OfferInstanceID;
    std::string StoreID;
    std::string ItemID;
    std::optional<Date> EndDate;
    RECORD(ProfileOfferInfo, OfferInstanceID, StoreID, ItemID, EndDate);

    bool IsActive(Date serverDate) const { return !EndDate || *EndDate > serverDate; }
};

/// The offers granted to a player.
struct ProfileOffers {
    std::vector<ProfileOfferInfo> Offers;
    RECORD(ProfileOffers, Offers);

    /// The first with that item, or null.
    const ProfileOfferInfo* GetOfferByItemID(std::string_view itemID) const;
    bool OfferExist(std::string_view offerInstanceID) const;
    /// Of several offers with one instance id, the first decides.
    bool IsActive(std::string_view offerInstanceID, Date serverTime) const;
    void AddOffer(ProfileOfferInfo offer) { Offers.push_back(std::move(offer)); }
    void RemoveOutDated(Date serverTime);
    /// Removes every offer of that item.
    void RemoveOffer(std::string_view itemID);
};

}  // namespace vq
