#pragma once

#include "base/fields.h"

namespace vq {

/// A range of dates: unless told otherwise, the calendar month from now.
struct Period {
    Date Start = Clock::System().Now();
    Date End = MonthAfter(Start);
    RECORD(Period, Start, End);

    /// The same time of day a month later, or on that month's last day when it is too short.
    static constexpr Date MonthAfter(Date date) {
        using namespace std::chrono;
        const sys_days midnight = floor<days>(date);
        const year_month_day next = year_month_day(midnight) + months(1);
        return (next.ok() ? sys_days(next) : sys_days(next.year() / next.month() / last)) + (date - midnight);
    }
};

}  // namespace vq
