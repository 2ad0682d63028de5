/*
 * Turns a five-field cron text into one bitset per field and searches the calendar for the next
 * minute whose bits are all set. Parse cuts the text at blanks, Read fills each bitset through
 * Split and Value, and a trial call of Next rejects a schedule that can never come. Next walks day
 * by day, asks MatchesDay about the two day fields, and looks at hours and minutes only on a day
 * that fits. A schedule holds no state besides its bits and two flags, so Next may be called
 * repeatedly and in any order.
 */
#include "protocol/cron_schedule.h"

#include <array>
#include <charconv>
#include <vector>

#include "base/error.h"

namespace vq {
namespace {

using namespace std::chrono;

// Bounds are inclusive. Name entries that are not filled stay empty, and Value skips them.
struct Field {
    std::string_view name;
    int lowest;
    int highest;
    std::array<std::string_view, 12> names{};  ///< For the value `lowest + i`.
};

const Field kMinute{"minute", 0, 59};
const Field kHour{"hour", 0, 23};
const Field kMonthDay{"day of month", 1, 31};
const Field kMonth{
    "month", 1, 12, {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"}};
/// 7 is Sunday again.
const Field kWeekDay{"day of week", 0, 7, {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"}};

// Keeps empty parts: "1,,2" gives "1", "" and "2", and an empty text gives one empty part. Value
// then rejects the empty ones, so a stray comma is an error.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Only `a` is raised to capitals, so `b` must already be in capitals, as the field names are.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == y;
           });
}

// Tries the names first, then a number. "FEB" is entry 1 of a field that starts at 1, so it gives
// 2; "MON" is entry 1 of one that starts at 0, so it gives 1.
int Value(const Field& field, std::string_view text, std::string_view whole) {
    for (size_t i = 0; i < field.names.size(); ++i) {
        if (!field.names[i].empty() && SameLetters(text, field.names[i])) return field.lowest + int(i);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the check of `end` is what
    // refuses "5x". A number too large for an int arrives as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw InputError("the {} field of '{}' holds '{}', which is no number", field.name, whole, text);
    if (value < field.lowest || value > field.highest)
        throw InputError("the {} field of '{}' holds {}, but it goes from {} to {}", field.name, whole, value,
                         field.lowest, field.highest);
    return value;
}

/// Sets the bit of each value that the field allows. Returns whether it is a plain `*`, which leaves a day field
/// unrestricted.
template <size_t N>
bool Read(const Field& field, std::string_view text, std::string_view whole, std::bitset<N>& allowed) {
    for (const std::string_view item : Split(text, ',')) {
        const std::vector<std::string_view> stepped = Split(item, '/');
        if (stepped.size() > 2) throw InputError("the {} field of '{}' has two steps in '{}'", field.name, whole, item);
        int step = 1;
        if (stepped.size() == 2) {
            // The step gets a field of its own, without names and starting at 1: a step of 0 would
            // keep the loop below from ever ending.
            step = Value({field.name, 1, field.highest}, stepped[1], whole);
        }
        const std::string_view span = stepped[0];
        int from = field.lowest;
        int to = field.highest;
        if (span != "*") {
            const std::vector<std::string_view> ends = Split(span, '-');
            if (ends.size() > 2) throw InputError("the {} field of '{}' has '{}'", field.name, whole, span);
            from = Value(field, ends[0], whole);
            // "5/15" runs from 5 to the field's end.
            to = ends.size() == 2 ? Value(field, ends[1], whole) : stepped.size() == 2 ? field.highest : from;
            // Names count as their numbers here: "FRI-SUN" is 5 to 0 and is refused, while "FRI-7"
            // is accepted.
            if (to < from) throw InputError("the {} field of '{}' runs backwards in '{}'", field.name, whole, span);
        }
        // The remainder folds weekday 7 onto bit 0, so "5-7" sets 5, 6 and 0. The other bitsets
        // are larger than their field's highest value, so it changes nothing there.
        for (int value = from; value <= to; value += step) allowed.set(size_t(value % int(N)));
    }
    return text == "*";
}

}  // namespace

CronSchedule CronSchedule::Parse(std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t start = rest.find_first_not_of(" \t");
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        // The last field has no blank after it; `min` then turns npos into the length of the rest.
        const size_t end = std::min(rest.find_first_of(" \t"), rest.size());
        fields.push_back(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    if (fields.size() != 5)
        throw InputError("the schedule '{}' needs five fields (minute, hour, day of month, month, day of week), not {}",
                         text, fields.size());
    CronSchedule schedule;
    Read(kMinute, fields[0], text, schedule.minutes_);
    Read(kHour, fields[1], text, schedule.hours_);
    schedule.monthDaysRestricted_ = !Read(kMonthDay, fields[2], text, schedule.monthDays_);
    Read(kMonth, fields[3], text, schedule.months_);
    schedule.weekDaysRestricted_ = !Read(kWeekDay, fields[4], text, schedule.weekDays_);
    // The fields are checked one by one, so "0 0 30 2 *" gets this far; only a search shows that
    // 30 February does not exist.
    if (!schedule.Next(Date{})) throw InputError("the schedule '{}' names a day that never comes", text);
    return schedule;
}

// An unrestricted field has all its bits set, so the final `&&` leaves the decision to the other
// one. With both restricted, "0 0 13 * FRI" matches every 13th and every Friday.
bool CronSchedule::MatchesDay(int monthDay, int weekDay) const {
    const bool byMonth = monthDays_.test(size_t(monthDay));
    const bool byWeek = weekDays_.test(size_t(weekDay));
    if (monthDaysRestricted_ && weekDaysRestricted_) return byMonth || byWeek;
    return byMonth && byWeek;
}

std::optional<Date> CronSchedule::Next(Date after) const {
    // Starting at the next whole minute keeps the result strictly later than `after`: from
    // 10:00:30 the search begins at 10:01.
    const Date first = floor<minutes>(after) + minutes(1);
    sys_days day = floor<days>(first);
    minutes from = floor<minutes>(first - day);
    constexpr int kDaysInFourCenturies = 146097;
    // Dates and weekdays repeat together after 146097 days, which is exactly 20871 weeks. The `<=`
    // adds one more day because the first is searched only from `from` onwards; later days start
    // at midnight.
    for (int passed = 0; passed <= kDaysInFourCenturies; ++passed, day += days(1), from = minutes(0)) {
        const year_month_day date{day};
        if (!months_.test(unsigned(date.month())) ||
            !MatchesDay(int(unsigned(date.day())), int(weekday(day).c_encoding())))
            continue;
        for (int hour = int(from.count() / 60); hour < 24; ++hour) {
            if (!hours_.test(size_t(hour))) continue;
            // Only the starting hour begins part-way: with `from` at 630 minutes, hour 10 starts
            // at minute 30 and hour 11 at 0.
            const int firstMinute = hour == from.count() / 60 ? int(from.count() % 60) : 0;
            for (int minute = firstMinute; minute < 60; ++minute) {
                if (minutes_.test(size_t(minute))) return Date(day) + hours(hour) + minutes(minute);
            }
        }
    }
    return std::nullopt;
}

}  // namespace vq
