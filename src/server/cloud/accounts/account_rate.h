#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "base/clock.h"
#include "base/fields.h"

namespace vq::server {

/// The title's bound on new accounts.
struct AccountRules {
    /// Accounts that one network address may make in a minute. The game's own service has no address, and no bound.
    int MostPerAddressPerMinute = 20;
    RECORD(AccountRules, MostPerAddressPerMinute);
};

/// Counts the accounts made from each network address in the current minute. Safe on any thread.
class AccountRate {
public:
    /// Counts one more from `address`, and returns whether it is within `most`.
    bool Allow(const std::string& address, int most, Date now) const;

private:
    struct Minute {
        Date start;
        int made = 0;
    };

    mutable std::mutex mutex_;
    mutable std::unordered_map<std::string, Minute> byAddress_;
};

}  // namespace vq::server
