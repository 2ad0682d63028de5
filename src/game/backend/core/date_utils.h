#pragma once

#include "base/clock.h"

namespace vq {

enum class TournamentDate { Hourly, Daily, Weekly, Monthly, Yearly, Custom };

namespace DateUtils {

inline constexpr std::string_view DefaultTimer = "00:00";

// For `FormatSpan`.
inline constexpr std::string_view TournamentTimerFormat = R"(hh\:mm\:ss)";
inline constexpr std::string_view StoreTimerFormat = R"(hh\:mm\:ss)";
inline constexpr std::string_view LeaderboardTimerFormat = R"(hh\:mm\:ss)";
inline constexpr std::string_view ProfileDateFormat = R"(hh\:mm)";
inline constexpr std::string_view CurrencyTimerFormat = R"(mm\:ss)";
inline constexpr std::string_view EventTimerFormat = R"(dd\D\:hh\:mm\:ss)";
inline constexpr std::string_view LootboxTimerFormat = R"(dd\:hh\:mm\:ss)";

/// "dd" becomes the span's whole days, and "hh", "mm" and "ss" the rest, each of at least two digits and without a
/// sign. A backslash quotes the next character.
std::string FormatSpan(Duration span, std::string_view format);

constexpr Date ConvertFromUnixTimestamp(int64_t milliseconds) {
    return Date(Duration(milliseconds));
}
/// Throws `InputError` for a text that is no date.
Date GetDateFromString(std::string_view text);

/// Whole hours.
constexpr int TimestampToHours(int64_t milliseconds) {
    return static_cast<int>(Duration(milliseconds) / std::chrono::hours(1));
}
/// Hours to milliseconds.
constexpr int64_t HoursToMiliseconds(int hours) {
    return Duration(std::chrono::hours(hours)).count();
}

/// A month counts 30 days and a year 365; `Custom` is 0.
int TournamentDateToHours(TournamentDate period);
/// The same in milliseconds, as far as they fit.
int ToutnamentDateMiliseconds(TournamentDate period);

/// How many milliseconds the device's local time is ahead of UTC.
int GetZoneOffset();

}  // namespace DateUtils
}  // namespace vq
