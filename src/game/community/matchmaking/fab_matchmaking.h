/*
 * Wraps the matchmaking requests, each method packing its arguments into one request body and
 * passing the reply callback on to `Execute`. Bodies are filled by position, and many of the
 * fields are strings, so a swapped pair would still compile.
 */
#pragma once

#include "game/backend/core/fab_executer.h"
#include "protocol/community/matchmaking.h"
#include "protocol/constants.h"

namespace vq {

/// The queues are read through server functions; tickets go to the service's own matchmaking.
class FabMatchmaking : public FabExecuter {
public:
    using ID = const std::string&;

    // The request is sent with its defaults, without a queue name, where `GetQueue` fills one in.
    void GetMatchmakingList(Reply<FunctionGetMatchmakingListResult> reply) {
        Execute(ServerFunctions::GetMatchmakingListMethod, FunctionMatchmakingQueueRequest{}, reply);
    }
    // `entityID` is the player who creates the ticket; `membersToMatchWith` may be absent.
    void CreateTicket(ID queueName, int waitTime, ID entityID, std::optional<std::vector<EntityKey>> membersToMatchWith,
                      MatchmakingPlayerAttributes attributes, Reply<CreateMatchmakingTicketResult> reply) {
        Execute(ServiceCalls::CreateMatchmakingTicket,
                CreateMatchmakingTicketRequest{
                    {PlayerKey(entityID), std::move(attributes)}, waitTime, std::move(membersToMatchWith), queueName},
                reply);
    }
    void GetMatchmakingTicket(ID queueName, ID ticketID, Reply<GetMatchmakingTicketResult> reply) {
        // The ticket comes before the queue here, the reverse of the method's own parameters.
        Execute(ServiceCalls::GetMatchmakingTicket, GetMatchmakingTicketRequest{ticketID, queueName}, reply);
    }
    void GetQueue(ID queueName, Reply<FunctionGetMatchmakingQueueResult> reply) {
        Execute(ServerFunctions::GetMatchmakingQueueMethod, FunctionMatchmakingQueueRequest{{}, queueName}, reply);
    }
    /// The service's own read, with the members' attributes.
    void GetServiceMatch(ID queueName, ID matchID, Reply<GetMatchResult> reply) {
        Execute(ServiceCalls::GetMatch, GetMatchRequest{matchID, queueName, true}, reply);
    }
    // Needs no ticket ID, because it cancels all the player's tickets in that queue.
    void CancelMatchForPlayer(ID queueName, ID entityID, Reply<> reply) {
        Execute(ServiceCalls::CancelAllMatchmakingTicketsForPlayer,
                CancelAllMatchmakingTicketsForPlayerRequest{PlayerKey(entityID), queueName}, reply);
    }
    /// The server function.
    void GetMatch(ID queueName, ID matchID, Reply<GetMatchResult> reply) {
        // Queue first, then match: the opposite order to `GetMatchRequest` in `GetServiceMatch`.
        Execute(ServerFunctions::GetMatchMethod, FunctionMatchRequest{{}, queueName, matchID}, reply);
    }

private:
    static EntityKey PlayerKey(ID entityID) { return {entityID, std::string(QuobConstants::EntityPlayerType)}; }
};
using IFabMatchmaking = FabMatchmaking;

}  // namespace vq
