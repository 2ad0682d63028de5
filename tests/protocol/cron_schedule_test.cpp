/*
 * Checks that a five-field cron text is parsed and that the next matching minute is found in UTC.
 * Accepted schedules go through NextAfter, which parses, searches and formats, so a table row is
 * just three strings. Refused texts are given to Parse alone, since the error must come there and
 * not from a later search.
 */
#include "protocol/cron_schedule.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "protocol/cron_expression.h"

namespace vq {
namespace {

// The start must be a valid date, because the parsed optional is used unchecked. A search without
// a result becomes "never", which matches no expected date and so shows up as a plain mismatch.
std::string NextAfter(std::string_view schedule, std::string_view after) {
    const std::optional<Date> next = CronSchedule::Parse(schedule).Next(*ParseDate(after));
    return next ? FormatDate(*next) : "never";
}

// The result lies strictly after the given moment: a daily 02:00 schedule asked at 02:00 answers
// with the next day. Seconds and milliseconds are dropped on the way, so 10:59:59.999 leads to
// 11:00:00.000.
TEST(CronSchedule, GivesTheNextMatchingMinute) {
    // 2027-01-01 is a Friday; 2028 is a leap year.
    const struct {
        std::string_view schedule, after, next;
    } cases[] = {
        {CronExpression::EVERY_HOUR, "2027-01-01T10:00:00Z", "2027-01-01T11:00:00.000Z"},
        {CronExpression::EVERY_HOUR, "2027-01-01T10:59:59.999Z", "2027-01-01T11:00:00.000Z"},
        {CronExpression::EVERY_3_HOUR, "2027-01-01T22:00:00Z", "2027-01-02T00:00:00.000Z"},
        {CronExpression::EVERY_6_HOUR, "2027-01-01T06:00:00Z", "2027-01-01T12:00:00.000Z"},
        {CronExpression::EVERY_12_HOUR, "2027-01-01T12:30:00Z", "2027-01-02T00:00:00.000Z"},
        {CronExpression::EVERY_DAY_AT_12_00_AM, "2027-12-31T23:59:00Z", "2028-01-01T00:00:00.000Z"},
        {CronExpression::EVERY_DAY_AT_2_00_AM, "2027-01-01T02:00:00Z", "2027-01-02T02:00:00.000Z"},
        {CronExpression::AT_12_00_AM_ONLY_ON_FRIDAY, "2027-01-01T00:00:00Z", "2027-01-08T00:00:00.000Z"},
        {CronExpression::AT_12_00_AM_ONLY_ON_SUNDAY, "2027-01-01T00:00:00Z", "2027-01-03T00:00:00.000Z"},
        {CronExpression::AT_12_00_AM_ONLY_ON_MONDAY, "2027-01-01T00:00:00Z", "2027-01-04T00:00:00.000Z"},
        {CronExpression::AT_12_00_AM_ONLY_ON_THURSDAY, "2027-01-01T00:00:00Z", "2027-01-07T00:00:00.000Z"},
        {CronExpression::AT_12_00_AM_ONLY_ON_WEDNESDAY, "2027-01-01T00:00:00Z", "2027-01-06T00:00:00.000Z"},
        {CronExpression::AT_12_00_AM_ONLY_ON_TUESDAY, "2027-01-01T00:00:00Z", "2027-01-05T00:00:00.000Z"},
        {CronExpression::AT_12_00_AM_ONLY_ON_SATURDAY, "2027-01-01T00:00:00Z", "2027-01-02T00:00:00.000Z"},
        {CronExpression::AT_12_00_EVERY_DAY_FROM_MONDAY_TO_FRIDAY, "2027-01-01T00:00:00Z", "2027-01-04T00:00:00.000Z"},
        {CronExpression::AT_12_00_EVERY_SATURDAY_AND_SUNDAY, "2027-01-02T00:00:00Z", "2027-01-03T00:00:00.000Z"},
        {CronExpression::AT_12_00_EVERY_SATURDAY_AND_SUNDAY, "2027-01-03T00:00:00Z", "2027-01-09T00:00:00.000Z"},
        {CronExpression::AT_12_00_AM_ON_DAY_1_OF_THE_MONTH, "2027-01-31T12:00:00Z", "2027-02-01T00:00:00.000Z"},
        {CronExpression::EVERY_QUARTER, "2027-01-01T00:00:00Z", "2027-04-01T00:00:00.000Z"},
        {CronExpression::EVERY_QUARTER, "2027-10-01T00:00:00Z", "2028-01-01T00:00:00.000Z"},
        {CronExpression::EVERY_YEAR, "2027-06-15T00:00:00Z", "2028-01-01T00:00:00.000Z"},
        // Lists, ranges, steps and names.
        {"15,45 9-10 * * *", "2027-01-01T09:15:00Z", "2027-01-01T09:45:00.000Z"},
        {"15,45 9-10 * * *", "2027-01-01T10:45:00Z", "2027-01-02T09:15:00.000Z"},
        {"10-40/15 * * * *", "2027-01-01T00:26:00Z", "2027-01-01T00:40:00.000Z"},
        {"5/20 * * * *", "2027-01-01T00:46:00Z", "2027-01-01T01:05:00.000Z"},
        {"0 18 * * *", "2027-01-01T18:00:00Z", "2027-01-02T18:00:00.000Z"},
        {"0 0 * JUN-aug sat", "2027-01-01T00:00:00Z", "2027-06-05T00:00:00.000Z"},
        {"0 0 * * 7", "2027-01-01T00:00:00Z", "2027-01-03T00:00:00.000Z"},
        {"0 0 * * 5-7", "2027-01-02T00:00:00Z", "2027-01-03T00:00:00.000Z"},
        // Month ends and 29 February.
        {"0 0 31 * *", "2027-01-31T00:00:00Z", "2027-03-31T00:00:00.000Z"},
        {"0 0 29 2 *", "2027-01-01T00:00:00Z", "2028-02-29T00:00:00.000Z"},
        {"0 0 29 2 *", "2028-02-29T00:00:00Z", "2032-02-29T00:00:00.000Z"},
        // Both day fields restricted: either matches. One of them a star: the other decides.
        {"0 0 13 * FRI", "2027-01-01T00:00:00Z", "2027-01-08T00:00:00.000Z"},
        {"0 0 13 * FRI", "2027-01-08T00:00:00Z", "2027-01-13T00:00:00.000Z"},
        {"0 0 */10 * MON", "2027-01-01T00:00:00Z", "2027-01-04T00:00:00.000Z"},
    };
    // The search may have to go far: 29 February asked on that very day in 2028 is answered with
    // 2032.
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} after {}", c.schedule, c.after));
        EXPECT_EQ(NextAfter(c.schedule, c.after), c.next);
    }
}

// The texts cover a wrong number of fields, values out of range, a reversed range, a zero step, a
// doubled step and a day name longer than three letters. The last one, 30 February, has valid
// fields but no date that could ever match, and is refused at parsing too.
TEST(CronSchedule, RefusesWhatIsNoSchedule) {
    for (const std::string_view text :
         {"", "0 0 * *", "0 0 * * * *", "60 * * * *", "* 24 * * *", "0 0 0 * *", "0 0 * 13 *", "0 0 * * 8",
          "5-1 * * * *", "*/0 * * * *", "a * * * *", "1/2/3 * * * *", "0 0 * * FRIDAY", "0 0 30 2 *"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(CronSchedule::Parse(text), InputError);
    }
}

}  // namespace
}  // namespace vq
