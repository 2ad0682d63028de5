#pragma once

#include "base/event.h"
#include "game/backend/core/quob_module.h"
#include "protocol/community/calendar.h"

namespace vq {

struct QuobGetAllCalendarsResult : QuobBaseResult {
    std::vector<CalendarInstance> Instances;
};

struct QuobGetCalendarResult : QuobBaseResult {
    CalendarInstance Calendar;
};

struct QuobPickupCalendarReward : QuobBaseResult {
    CalendarPosition UpdatedPosition;  ///< The day with its new flags.
    GrantRewardResult RewardResult;
};

struct QuobResetCalendarResult : QuobBaseResult {
    CalendarInstance NewCalendar;
};

struct QuobGrantCalendarResult : QuobBaseResult {
    CalendarInstance NewCalendar;
};

struct QuobPurchaseCalendarResult : QuobBaseResult {
    CalendarInstance PurchasedInstance;
    std::string PriceCode;
    int PriceValue = 0;
};

/// The player's reward calendars. It keeps nothing: the server decides every day's flags.
class QuobCalendarModule : public QuobModule {
public:
    Event<const std::optional<GrantRewardResult>&> OnRewardCollected;
    Event<const CalendarInstance&> OnCalendarReseted;
    Event<const CalendarInstance&> OnCalendarGranted;
    Event<const CalendarInstance&> OnCalendarPurchased;

    void GetAllAvailableCalendars(Done<QuobGetAllCalendarsResult> done = {});
    void GetCalendarByID(std::string calendarID, Done<QuobGetCalendarResult> done = {});
    void PickupReward(std::string calendarID, int positionIndex, Done<QuobPickupCalendarReward> done = {});
    void ResetCalendar(std::string calendarID, Done<QuobResetCalendarResult> done = {});
    void GetCalendarBadge(Done<QuobBadgeResult> done = {});
    void GrantCalendar(std::string calendarID, Done<QuobGrantCalendarResult> done = {});
    /// At the server's price: asks it, buys from the catalogue, and reads the calendar again. The paid currency is
    /// refetched once the sale is made, even if that read fails.
    void PurchaseCalendar(std::string calendarID, Done<QuobPurchaseCalendarResult> done = {});
};

using ICalendar = QuobCalendarModule;

}  // namespace vq
