#pragma once

#include "server/cloud/economy/shelves.h"

namespace vq::server {

/// How a store's conditions learn what other features know of `Call::profile`. Such a feature provides its own, in
/// place of the default.
struct ClanMembership {
    bool (*isMember)(Call&) = [](Call&) { return false; };
};
struct StatisticValues {
    int (*valueOf)(Call&, const std::string& statistic) = [](Call&, const std::string&) { return 0; };
};

/// Refuses unless `Call::profile` may buy the item there now, and counts the purchase against its limit or its
/// offer. Returns the prices to choose from, as a live event may have set them.
Amounts TakeFromStore(Call& call, const std::string& storeID, const std::string& itemID);

}  // namespace vq::server
