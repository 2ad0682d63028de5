#include "server/cloud/accounts/login_throttle.h"

namespace vq::server {
namespace {

constexpr int kFreeTries = 5;
constexpr Duration kFirstWait = std::chrono::seconds(2);
constexpr int kMostDoublings = 9;  ///< About a quarter of an hour.
/// Beyond this, guessers who are not waiting are forgotten, so that a flood of made-up names cannot fill the memory.
constexpr size_t kMostRemembered = 1 << 16;

}  // namespace

Duration LoginThrottle::Try(const std::string& guesser, Date now) const {
    const std::lock_guard lock(mutex_);
    if (byGuesser_.size() >= kMostRemembered)
        std::erase_if(byGuesser_, [&](const auto& entry) { return entry.second.nextAllowed <= now; });
    Tries& tries = byGuesser_[guesser];
    if (now < tries.nextAllowed) return tries.nextAllowed - now;
    if (++tries.count >= kFreeTries)
        tries.nextAllowed = now + kFirstWait * (1 << std::min(tries.count - kFreeTries, kMostDoublings));
    return {};
}

void LoginThrottle::Forgive(const std::string& guesser) const {
    const std::lock_guard lock(mutex_);
    byGuesser_.erase(guesser);
}

void LoginThrottle::ForgiveAll(std::string_view account) const {
    const std::lock_guard lock(mutex_);
    std::erase_if(byGuesser_, [&](const auto& entry) {
        return entry.first.ends_with(account) && entry.first.size() > account.size() &&
               entry.first[entry.first.size() - account.size() - 1] == '\n';
    });
}

}  // namespace vq::server
