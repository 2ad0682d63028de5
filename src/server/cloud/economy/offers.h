#pragma once

#include "server/cloud/economy/shelves.h"

namespace vq::server {

bool IsOfferStore(std::string_view storeID);

/// The item of an offer store as `Call::profile` can buy it now: none unless it is running, or was granted to them,
/// and they have not bought it yet.
std::optional<QuobSpecialOffer> OpenOffer(Call& call, std::string_view storeID, const ShelfItem& item);
/// Notes that `Call::profile` has bought the offer.
void CloseOffer(Call& call, const QuobSpecialOffer& offer);

/// Makes an item of the store of granted offers available to one player. None when they have that offer already.
std::optional<QuobSpecialOffer> GrantSpecialOffer(Call& call, const std::string& profile, const std::string& itemID);

/// These start and stop an item of the store of offers to everyone. Each start is a new instance, which those who
/// bought the last one may buy again.
FunctionStartOfferResult StartGlobalOffer(Call& call, const std::string& itemID);
FunctionStopOfferResult StopGlobalOffer(Call& call, const std::string& itemID);

}  // namespace vq::server
