/*
 * Keeps the name and the cron text of each preset side by side in one table and hands out either
 * column as a list. Both public functions walk that table through the same helper, so entry i of
 * the titles belongs to entry i of the schedules.
 */
#include "protocol/cron_expression.h"

namespace vq::CronExpression {
namespace {

struct Preset {
    std::string_view title;
    std::string_view value;
};

// The rows follow the order of the header's constants, which the header promises to callers. A
// preset added there stays out of both lists until it has a row here.
constexpr Preset kPresets[] = {
    {"EVERY_HOUR", EVERY_HOUR},
    {"EVERY_3_HOUR", EVERY_3_HOUR},
    {"EVERY_6_HOUR", EVERY_6_HOUR},
    {"EVERY_12_HOUR", EVERY_12_HOUR},
    {"EVERY_DAY_AT_12_00_AM", EVERY_DAY_AT_12_00_AM},
    {"EVERY_DAY_AT_2_00_AM", EVERY_DAY_AT_2_00_AM},
    {"AT_12_00_AM_ONLY_ON_FRIDAY", AT_12_00_AM_ONLY_ON_FRIDAY},
    {"AT_12_00_AM_ONLY_ON_SUNDAY", AT_12_00_AM_ONLY_ON_SUNDAY},
    {"AT_12_00_AM_ONLY_ON_MONDAY", AT_12_00_AM_ONLY_ON_MONDAY},
    {"AT_12_00_AM_ONLY_ON_THURSDAY", AT_12_00_AM_ONLY_ON_THURSDAY},
    {"AT_12_00_AM_ONLY_ON_WEDNESDAY", AT_12_00_AM_ONLY_ON_WEDNESDAY},
    {"AT_12_00_AM_ONLY_ON_TUESDAY", AT_12_00_AM_ONLY_ON_TUESDAY},
    {"AT_12_00_AM_ONLY_ON_SATURDAY", AT_12_00_AM_ONLY_ON_SATURDAY},
    {"AT_12_00_EVERY_DAY_FROM_MONDAY_TO_FRIDAY", AT_12_00_EVERY_DAY_FROM_MONDAY_TO_FRIDAY},
    {"AT_12_00_EVERY_SATURDAY_AND_SUNDAY", AT_12_00_EVERY_SATURDAY_AND_SUNDAY},
    {"AT_12_00_AM_ON_DAY_1_OF_THE_MONTH", AT_12_00_AM_ON_DAY_1_OF_THE_MONTH},
    {"EVERY_QUARTER", EVERY_QUARTER},
    {"EVERY_YEAR", EVERY_YEAR},
};

// The member pointer picks the column. The views refer to string literals, so they outlive the
// returned vector.
std::vector<std::string_view> Column(std::string_view Preset::*column) {
    std::vector<std::string_view> all;
    for (const Preset& preset : kPresets) all.push_back(preset.*column);
    return all;
}

}  // namespace

std::vector<std::string_view> AllCronsTitle() {
    return Column(&Preset::title);
}

std::vector<std::string_view> AllCronsValues() {
    return Column(&Preset::value);
}

}  // namespace vq::CronExpression
