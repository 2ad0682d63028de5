/*
 * Reads the system's time and zone, and turns dates into text and back. `ParseDate` consumes its
 * text from left to right through `DateText`, which only notes a failure, so that validity is
 * judged once at the end.
 */
#include "base/clock.h"

#include <fmt/core.h>

#include <ctime>

namespace vq {
namespace {

namespace chrono = std::chrono;

class SystemClock : public Clock {
public:
    Date Now() const override { return chrono::floor<Duration>(chrono::system_clock::now()); }

    Duration ZoneOffset() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // Fills a caller's own structure, where `localtime` would share one between threads.
        localtime_r(&now, &local);
        return chrono::seconds(local.tm_gmtoff);
    }
};

/// Consumes a date's text from the front, and remembers whether anything was out of place.
struct DateText {
    std::string_view rest;
    bool valid = true;

    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    bool Take(char c) {
        if (!rest.starts_with(c)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Takes exactly `digits` digits: asked for two, "7:" gives 7 but clears `valid`.
    int Number(int digits) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest[0] - '0');
        valid &= digits == 0;
        return value;
    }

    int NumberAfter(char separator, int most) {
        valid &= Take(separator);
        const int value = Number(2);
        valid &= value <= most;
        return value;
    }
};

}  // namespace

const Clock& Clock::System() {
    static const SystemClock clock;
    return clock;
}

std::string FormatDate(Date date) {
    // Rounds down, not towards zero, so a millisecond before 1970 falls on 31 December 1969 at
    // 23:59:59.999.
    const auto midnight = chrono::floor<chrono::days>(date);
    const chrono::year_month_day day(midnight);
    const chrono::hh_mm_ss time(date - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", int(day.year()), unsigned(day.month()),
                       unsigned(day.day()), time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

std::optional<Date> ParseDate(std::string_view source) {
    DateText text{source};
    // The braces matter: they guarantee that the parts are read from left to right, which
    // parentheses would not.
    const chrono::year_month_day day{chrono::year(text.Number(4)), chrono::month(text.NumberAfter('-', 12)),
                                     chrono::day(text.NumberAfter('-', 31))};
    Duration time = chrono::hours(text.NumberAfter('T', 23));
    time += chrono::minutes(text.NumberAfter(':', 59));
    time += chrono::seconds(text.NumberAfter(':', 59));
    if (text.Take('.')) {
        // ".25" adds 200 and 50 milliseconds. From the fourth digit on the unit is 0, so further
        // digits are read but add nothing.
        for (int unit = 100; text.AtDigit(); unit /= 10) time += Duration(unit * text.Number(1));
    }
    if (!text.rest.empty() && !text.Take('Z')) {
        const bool behind = text.rest[0] == '-';
        Duration zone = chrono::hours(text.NumberAfter(behind ? '-' : '+', 23));
        zone += chrono::minutes(text.NumberAfter(':', 59));
        // A zone ahead of UTC is subtracted: 13:17 at +03:00 is 10:17 UTC.
        time += behind ? zone : -zone;
    }
    // `ok` catches what the limits above let through, such as 30 February or month 0.
    if (!text.valid || !text.rest.empty() || !day.ok()) return std::nullopt;
    return chrono::sys_days(day) + time;
}

}  // namespace vq
