#pragma once

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "server/cloud/call.h"

namespace vq::server {

/// Where the room relay beside the service listens; 0 until it does.
struct RelayPort {
    mutable std::atomic<int> port = 0;
};

/// The passes into the relay that are out. They live in memory, filled by the writer as it issues them, so that the
/// relay checks a hello without waiting for the database: a wrong pass costs one hash. Safe on any thread.
class RealtimePasses {
public:
    /// Each profile holds one pass at a time: a new one spends the one before.
    void Add(const std::string& hash, const std::string& profile, const std::string& appId, Date expires) const;
    /// Whether `token` was issued to `profile` for `appId` and has not expired. Either way it can never be used again.
    bool Redeem(std::string_view profile, std::string_view appId, std::string_view token, Date now) const;
    /// Spends the profile's pass, if it holds one.
    void Forget(const std::string& profile) const;

private:
    struct Pass {
        std::string profile, appId;
        Date expires;
    };

    mutable std::mutex mutex_;
    mutable std::unordered_map<std::string, Pass> byHash_;
    mutable std::unordered_map<std::string, std::string> hashOfProfile_;
};

}  // namespace vq::server
