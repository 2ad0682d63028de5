#pragma once

#include "base/fields.h"
#include "protocol/server_call.h"

namespace vq {

/// Asks for a single-use pass into the room relay, for the application that names the rooms' partition.
struct GetRealtimeTokenRequest {
    std::string AppId;
    RECORD(GetRealtimeTokenRequest, AppId);
};

struct GetRealtimeTokenResult {
    std::string Token;
    int RelayPort = 0;  ///< The relay's UDP port on the server's host; 0 when it has none.
    RECORD(GetRealtimeTokenResult, Token, RelayPort);
};

}  // namespace vq

namespace vq::ServiceCalls {

inline constexpr auto GetRealtimeToken =
    ServiceCallOf<GetRealtimeTokenRequest, GetRealtimeTokenResult>("GetRealtimeToken");

}  // namespace vq::ServiceCalls
