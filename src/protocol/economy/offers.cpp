#include "protocol/economy/offers.h"

#include <algorithm>

namespace vq {

bool OfferContainer::OfferPurchased(std::string_view offerInstanceID) const {
    return std::ranges::count(OfferIDs, offerInstanceID) > 0;
}

void OfferContainer::AddOffer(std::string offerInstanceID) {
    if (!offerInstanceID.empty()) OfferIDs.push_back(std::move(offerInstanceID));
}

const ProfileOfferInfo* ProfileOffers::GetOfferByItemID(std::string_view itemID) const {
    const auto found = std::ranges::find(Offers, itemID, &ProfileOfferInfo::ItemID);
    return found == Offers.end() ? nullptr : &*found;
}

bool ProfileOffers::OfferExist(std::string_view offerInstanceID) const {
    return std::ranges::count(Offers, offerInstanceID, &ProfileOfferInfo::OfferInstanceID) > 0;
}

bool ProfileOffers::IsActive(std::string_view offerInstanceID, Date serverTime) const {
    const auto found = std::ranges::find(Offers, offerInstanceID, &ProfileOfferInfo::OfferInstanceID);
    return found != Offers.end() && found->IsActive(serverTime);
}

void ProfileOffers::RemoveOutDated(Date serverTime) {
    const ProfileOffers before = *this;
    std::erase_if(Offers, [&](const auto& offer) { return !before.IsActive(offer.OfferInstanceID, serverTime); });
}

void ProfileOffers::RemoveOffer(std::string_view itemID) {
    std::erase_if(Offers, [&](const auto& offer) { return offer.ItemID == itemID; });
}

}  // namespace vq
