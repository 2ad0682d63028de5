#pragma once

#include <bitset>
#include <optional>
#include <string_view>

#include "base/clock.h"

namespace vq {

/// A five-field schedule read in UTC: minute, hour, day of month, month, day of week. Each field is `*`, a number, a
/// range `a-b`, any of those with a step `/n`, or a list of them; months and days may be named (JAN, SUN), and 0 and 7
/// are both Sunday. When both day fields are restricted, a day that matches either matches.
class CronSchedule {
public:
    /// Throws `InputError`, naming the field that is wrong, for a text that is no schedule or one that never comes.
    static CronSchedule Parse(std::string_view text);

    /// The first matching minute after `after`, or none within four centuries.
    std::optional<Date> Next(Date after) const;

private:
    bool MatchesDay(int monthDay, int weekDay) const;

    std::bitset<60> minutes_;
    std::bitset<24> hours_;
    std::bitset<32> monthDays_;
    std::bitset<13> months_;
    std::bitset<7> weekDays_;
    bool monthDaysRestricted_ = false;
    bool weekDaysRestricted_ = false;
};

}  // namespace vq
