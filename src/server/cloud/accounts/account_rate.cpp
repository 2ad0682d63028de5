#include "server/cloud/accounts/account_rate.h"

namespace vq::server {

bool AccountRate::Allow(const std::string& address, int most, Date now) const {
    constexpr auto kMinute = std::chrono::minutes(1);
    const std::lock_guard lock(mutex_);
    // Forgetting the addresses of past minutes keeps the map as small as the crowd of one minute.
    if (byAddress_.size() > 4096)
        std::erase_if(byAddress_, [&](const auto& entry) { return entry.second.start + kMinute <= now; });
    Minute& minute = byAddress_[address];
    if (minute.start + kMinute <= now) minute = {now, 0};
    return ++minute.made <= most;
}

}  // namespace vq::server
