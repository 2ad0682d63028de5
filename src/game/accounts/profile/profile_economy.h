#pragma once

#include <string>

#include "protocol/economy/reward.h"

namespace vq {

/// What the profile's answers hand to the economy, which lies above the accounts and fills these in when its types
/// are registered. Until then a profile's answer changes only the profile's own cache.
struct ProfileEconomy {
    /// A price was paid in this currency, whose balance is then fetched again.
    static inline void (*Paid)(const std::string& currency) = [](const std::string&) {};
    /// The server has paid the reward of a new level: its currencies and items are to reach their caches.
    static inline void (*Rewarded)(const GrantRewardResult& reward) = [](const GrantRewardResult&) {};
};

}  // namespace vq
