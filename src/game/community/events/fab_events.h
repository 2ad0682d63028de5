#pragma once

#include "game/backend/core/fab_executer.h"
#include "protocol/community/events.h"

namespace vq {

/// The live events' calls. Events belong to the whole title, so no call names a player.
class FabEvents : public FabExecuter {
public:
    void GetEventsList(bool activeOnly, const std::string& category, Reply<FunctionGetQuobEventsResult> reply) {
        Execute(ServerFunctions::GetQuobEventsMethod, FunctionGetQuobEventsRequest{{}, activeOnly, category}, reply);
    }
    void GetEventByID(const std::string& eventID, Reply<FunctionGetQuobEventResult> reply) {
        Execute(ServerFunctions::GetQuobEventByIDMethod, FunctionGetQuobEventRequest{{}, eventID}, reply);
    }
    void GetEventsBadge(const std::string& category, Reply<FunctionBadgeResult> reply) {
        Execute(ServerFunctions::GetEventBadgeMethod, FunctionGetQuobEventsRequest{{}, false, category}, reply);
    }
};
using IFabEvents = FabEvents;

}  // namespace vq
