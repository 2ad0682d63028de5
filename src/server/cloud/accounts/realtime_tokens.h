#pragma once

#include <atomic>

#include "server/cloud/call.h"

namespace vq::server {

/// Where the room relay beside the service listens; 0 until it does.
struct RelayPort {
    mutable std::atomic<int> port = 0;
};

/// Whether `token` was issued to `profile` for `appId` and has not expired. Either way it can never be used again.
bool RedeemRealtimeToken(Call& call, std::string_view profile, std::string_view appId, std::string_view token);

}  // namespace vq::server
