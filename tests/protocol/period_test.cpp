/*
 * A period ends one calendar month after its start, so 31 January 2028 runs to 29 February.
 */
#include "protocol/period.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(Period, LastsACalendarMonth) {
    EXPECT_EQ(Period{*ParseDate("2028-01-31T09:30:00Z")}.End, ParseDate("2028-02-29T09:30:00Z"));
    EXPECT_EQ(Period{*ParseDate("2027-12-15T23:59:59Z")}.End, ParseDate("2028-01-15T23:59:59Z"));
}

}  // namespace
}  // namespace vq
