/*
 * Resets the count to zero on enabling, then asks for its category's count; a failed answer leaves
 * the zero in place.
 */
#include "game/community/events/events_badge.h"

#include "game/backend/ui/window_request.h"
#include "game/community/events/quob_events_module.h"

namespace vq {

void EventsBadge::OnEnable() {
    UpdateCount(0);
    const auto counted = [this](const QuobBadgeResult& result) {
        if (result.IsSuccess) UpdateCount(result.Count);
    };
    QuobModule::Get<IEventsModule>().GetEventsBadge(Category, Ask(this, counted, LateAnswer::Take, OnFailure::Handle));
}

}  // namespace vq
