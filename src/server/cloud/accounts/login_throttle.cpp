#include "server/cloud/accounts/login_throttle.h"

namespace vq::server {
namespace {

constexpr int kFreeTries = 5;
constexpr Duration kFirstWait = std::chrono::seconds(2);
constexpr int kMostDoublings = 9;  ///< About a quarter of an hour.

}  // namespace

Duration LoginThrottle::Try(const std::string& profile, Date now) const {
    const std::lock_guard lock(mutex_);
    Tries& tries = byProfile_[profile];
    if (now < tries.nextAllowed) return tries.nextAllowed - now;
    if (++tries.count >= kFreeTries)
        tries.nextAllowed = now + kFirstWait * (1 << std::min(tries.count - kFreeTries, kMostDoublings));
    return {};
}

void LoginThrottle::Forgive(const std::string& profile) const {
    const std::lock_guard lock(mutex_);
    byProfile_.erase(profile);
}

}  // namespace vq::server
