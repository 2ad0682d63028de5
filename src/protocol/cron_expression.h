#pragma once

#include <string_view>
#include <vector>

/// Preset schedules for the server's timed work: minute, hour, day of month, month, day of week.
namespace vq::CronExpression {

inline constexpr std::string_view EVERY_HOUR = "0 * * * *";
inline constexpr std::string_view EVERY_3_HOUR = "0 */3 * * *";
inline constexpr std::string_view EVERY_6_HOUR = "0 */6 * * *";
inline constexpr std::string_view EVERY_12_HOUR = "0 */12 * * *";
inline constexpr std::string_view EVERY_DAY_AT_12_00_AM = "0 0 * * *";
inline constexpr std::string_view EVERY_DAY_AT_2_00_AM = "0 2 * * *";
inline constexpr std::string_view AT_12_00_AM_ONLY_ON_FRIDAY = "0 0 * * FRI";
inline constexpr std::string_view AT_12_00_AM_ONLY_ON_SUNDAY = "0 0 * * SUN";
inline constexpr std::string_view AT_12_00_AM_ONLY_ON_MONDAY = "0 0 * * MON";
inline constexpr std::string_view AT_12_00_AM_ONLY_ON_THURSDAY = "0 0 * * THU";
inline constexpr std::string_view AT_12_00_AM_ONLY_ON_WEDNESDAY = "0 0 * * WED";
inline constexpr std::string_view AT_12_00_AM_ONLY_ON_TUESDAY = "0 0 * * TUE";
inline constexpr std::string_view AT_12_00_AM_ONLY_ON_SATURDAY = "0 0 * * SAT";
inline constexpr std::string_view AT_12_00_EVERY_DAY_FROM_MONDAY_TO_FRIDAY = "0 0 * * 1-5";
inline constexpr std::string_view AT_12_00_EVERY_SATURDAY_AND_SUNDAY = "0 0 * * 6,0";
inline constexpr std::string_view AT_12_00_AM_ON_DAY_1_OF_THE_MONTH = "0 0 1 * *";
inline constexpr std::string_view EVERY_QUARTER = "0 0 1 */3 *";
inline constexpr std::string_view EVERY_YEAR = "0 0 1 1 *";

std::vector<std::string_view> AllCronsTitle();   ///< The presets' names, in the order above.
std::vector<std::string_view> AllCronsValues();  ///< Their schedules, in the same order.

}  // namespace vq::CronExpression
