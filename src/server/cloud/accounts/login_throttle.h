#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "base/clock.h"

namespace vq::server {

/// Slows the guessing of passwords: after a few tries by one guesser, each further one doubles the wait. A guesser is
/// a network address and an account, written "address\naccount". It lives outside the database because a refused call
/// leaves nothing there. Safe on any thread.
class LoginThrottle {
public:
    /// Counts a try before it is made, so that many at once gain nothing. Returns how long it is too early, if it is.
    Duration Try(const std::string& guesser, Date now) const;
    void Forgive(const std::string& guesser) const;
    /// Forgives every guesser of that account.
    void ForgiveAll(std::string_view account) const;

private:
    struct Tries {
        int count = 0;
        Date nextAllowed;
    };

    mutable std::mutex mutex_;
    mutable std::unordered_map<std::string, Tries> byGuesser_;
};

}  // namespace vq::server
