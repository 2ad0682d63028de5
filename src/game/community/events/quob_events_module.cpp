/*
 * Passes event queries to FabEvents and converts each reply body into the module's own result
 * through a small take function given to Answer. No events are stored here, so each query is a new
 * server call.
 */
#include "game/community/events/quob_events_module.h"

#include "game/community/events/fab_events.h"

namespace vq {

// Must run before any query, since all three go through fab_.
void QuobEventsModule::Init() {
    fab_ = &FabExecuter::Get<FabEvents>();
}

void QuobEventsModule::GetEvents(const QuobGetEventsRequest& request, Done<QuobGetEventsResult> done) {
    const auto take = [](FunctionGetQuobEventsResult& body, QuobGetEventsResult& result) {
        // Moves the list instead of copying it, so nothing may read the body's events afterwards.
        result.Events = std::move(body.Events);
    };
    fab_->GetEventsList(request.ActiveOnly, request.ByCategory, Answer(done, take));
}

void QuobEventsModule::GetEventByID(const std::string& eventID, Done<QuobGetEventResult> done) {
    const auto take = [](FunctionGetQuobEventResult& body, QuobGetEventResult& result) {
        result.Event = std::move(body.Event);
    };
    fab_->GetEventByID(eventID, Answer(done, take));
}

void QuobEventsModule::GetEventsBadge(const std::string& category, Done<QuobBadgeResult> done) {
    const auto take = [](FunctionBadgeResult& body, QuobBadgeResult& result) { result.Count = body.Count; };
    fab_->GetEventsBadge(category, Answer(done, take));
}

}  // namespace vq
