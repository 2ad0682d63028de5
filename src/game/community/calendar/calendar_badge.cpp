/*
 * Keeps the badge's number in step with the server: enabling it clears the count and asks, and a
 * reward collected or a calendar reset, granted or purchased asks again. The number is taken from
 * the answer, not worked out here.
 */
#include "game/community/calendar/calendar_badge.h"

#include "game/backend/ui/window_request.h"
#include "game/community/calendar/quob_calendar_module.h"

namespace vq {

void CalendarBadge::OnEnable() {
    ICalendar& module = QuobModule::Get<ICalendar>();
    Listen(module.OnRewardCollected, [this](const std::optional<GrantRewardResult>&) { AskServer(); });
    for (Event<const CalendarInstance&>* changed :
         {&module.OnCalendarReseted, &module.OnCalendarGranted, &module.OnCalendarPurchased})
        Listen(*changed, [this](const CalendarInstance&) { AskServer(); });
    // Nothing of what was counted before shows until the server has counted again.
    UpdateCount(0);
    AskServer();
}

void CalendarBadge::AskServer() {
    const auto counted = [this](const QuobBadgeResult& result) {
        // A failed count leaves the number already showing.
        if (result.IsSuccess) UpdateCount(result.Count);
    };
    QuobModule::Get<ICalendar>().GetCalendarBadge(Ask(this, counted, LateAnswer::Take, OnFailure::Handle));
}

}  // namespace vq
