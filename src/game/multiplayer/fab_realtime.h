#pragma once

#include "game/backend/core/fab_executer.h"
#include "protocol/realtime/token.h"

namespace vq {

/// The cloud service's side of the rooms: the pass into them.
class FabRealtime : public FabExecuter {
public:
    void GetRealtimeToken(std::string appId, Reply<GetRealtimeTokenResult> reply) {
        Execute(ServiceCalls::GetRealtimeToken, GetRealtimeTokenRequest{std::move(appId)}, std::move(reply));
    }
};

}  // namespace vq
