/*
 * Helpers for showing time spans, reading dates and turning tournament periods into lengths of
 * time.
 */
#include "game/backend/core/date_utils.h"

#include "base/error.h"
#include "engine/device/device.h"

namespace vq::DateUtils {

// Drops the sign and any fraction of a second. With 93784 seconds, `dd` gives 01, `hh` 02, `mm` 03
// and `ss` 04. Hours wrap at 24, so a format without `dd` leaves whole days out.
std::string FormatSpan(Duration span, std::string_view format) {
    const int64_t seconds = std::abs(span / std::chrono::seconds(1));
    const TextMap<int64_t> parts{
        {"dd", seconds / 86400}, {"hh", seconds / 3600 % 24}, {"mm", seconds / 60 % 60}, {"ss", seconds % 60}};
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        if (const int64_t* part = parts.Find(format.substr(at, 2))) {
            text += fmt::format("{:02}", *part);
            ++at;
        } else {
            // A backslash makes the next character literal. One at the very end has nothing to
            // escape and is printed itself.
            if (format[at] == '\\' && at + 1 < format.size()) ++at;
            text += format[at];
        }
    }
    return text;
}

Date GetDateFromString(std::string_view text) {
    const std::optional<Date> date = ParseDate(text);
    if (!date) throw InputError("'{}' is not a date", text);
    return *date;
}

int TournamentDateToHours(TournamentDate period) {
    switch (period) {
        case TournamentDate::Hourly: return 1;
        // Months and years are fixed lengths of 30 and 365 days, whatever the calendar says.
        case TournamentDate::Daily: return 24;
        case TournamentDate::Weekly: return 7 * 24;
        case TournamentDate::Monthly: return 30 * 24;
        case TournamentDate::Yearly: return 365 * 24;
        default: return 0;
    }
}

int ToutnamentDateMiliseconds(TournamentDate period) {
    // A month of 720 hours has more milliseconds than a 32-bit int can hold, so the value is
    // capped in 64 bits before the cast.
    return static_cast<int>(std::min<int64_t>(HoursToMiliseconds(TournamentDateToHours(period)), INT32_MAX));
}

int GetZoneOffset() {
    return static_cast<int>(Device::ZoneOffset().count());
}

}  // namespace vq::DateUtils
