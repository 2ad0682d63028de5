#include "protocol/community/calendar.h"
#include "support/shopper.h"

namespace vq {
namespace {

using namespace ServerFunctions;
using namespace std::chrono_literals;

auto Calendar(const TestPlayer& player, std::string id) {
    return player.Call(GetCalendarMethod, FunctionCalendarRequest{{}, std::move(id)});
}
auto Collect(const TestPlayer& player, std::string id, int day) {
    return player.Call(PickupCalendarRewardMethod, FunctionCalendarRewardRequest{{{}, std::move(id)}, day});
}
auto BuyCalendar(const TestPlayer& player, std::string id, std::string code, int price) {
    return player.Call(ServiceCalls::PurchaseItem,
                       PurchaseItemRequest{std::string(CatalogKeys::Calendars), std::move(id), std::move(code), price});
}
std::vector<int> Flagged(const CalendarInstance& calendar, bool CalendarPosition::*flag) {
    std::vector<int> days;
    for (const CalendarPosition& day : calendar.Positions)
        if (day.*flag) days.push_back(day.Position);
    return days;
}

TEST(ServerCalendars, ACalendarIsSoldOnlyAtItsPriceAndThenOpensItsDays) {
    TestCloud cloud;  // Wednesday, 4 March.
    const Shopper ann = cloud.NewPlayer();
    const std::string before = cloud.Dump();
    const struct {
        const char* calendar;
        const char* code;
        int price;
        ServiceCode refusal;
    } cases[] = {
        {"monthly_moon", "GD", 399, ServiceCode::WrongPrice},
        {"monthly_moon", "ST", 400, ServiceCode::WrongPrice},
        {"weekly_stars", "ST", 5, ServiceCode::InsufficientFunds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(BuyCalendar(ann, c.calendar, c.code, c.price).Code(), c.refusal);
    }
    EXPECT_EQ(cloud.Dump(), before);
    EXPECT_EQ(Collect(ann, "monthly_moon", 3).Rule(), ErrorCode::REWARD_NOT_AVAILAVLE) << "not bought";
    EXPECT_EQ(ann.Call(PreCalendarPurchaseProccessMethod, FunctionCalendarRequest{{}, "daily_bonus"}).Rule(),
              ErrorCode::CALENDAR_CANNOT_BE_PURCHASED);

    const auto price = ann.Call(PreCalendarPurchaseProccessMethod, FunctionCalendarRequest{{}, "monthly_moon"});
    EXPECT_EQ(price->Price.CurrencyID, "GD");
    EXPECT_EQ(price->Price.CurrencyValue, 400);
    const int coins = ann.Coins();
    EXPECT_TRUE(BuyCalendar(ann, "monthly_moon", "GD", 400));
    EXPECT_EQ(ann.Coins(), coins - 400);
    const auto bought = Calendar(ann, "monthly_moon");
    EXPECT_TRUE(bought->IsAvailable);
    EXPECT_EQ(bought->Positions.size(), 31u);
    EXPECT_EQ(bought->CurrentIndex, 3);
    EXPECT_EQ(Flagged(*bought, &CalendarPosition::CanBeRewarded), std::vector<int>{3});
    EXPECT_EQ(Flagged(*bought, &CalendarPosition::Missed), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(bought->EndDate, *ParseDate("2026-04-01T00:00:00Z"));
    EXPECT_TRUE(Collect(ann, "monthly_moon", 3));
    EXPECT_FALSE(BuyCalendar(ann, "monthly_moon", "GD", 400));
    EXPECT_EQ(ann.Call(PreCalendarPurchaseProccessMethod, FunctionCalendarRequest{{}, "monthly_moon"}).Rule(),
              ErrorCode::CALENDAR_ALREADY_PURCHASED);
    EXPECT_EQ(ann.Coins(), coins - 400 + 25);
}

TEST(ServerCalendars, ACustomCalendarOpensOneDayADayAndStartsAgainAfterItsLast) {
    TestCloud cloud;
    const Shopper ann = cloud.NewPlayer();
    const auto first = Calendar(ann, "daily_bonus");
    EXPECT_EQ(first->EndDate, *ParseDate("2026-03-11T00:00:00Z"));
    EXPECT_EQ(first->BadgeCount, 1);
    const int coins = ann.Coins();
    const auto collected = Collect(ann, "daily_bonus", 0);
    EXPECT_TRUE(collected->UpdatedPosition.Rewarded);
    EXPECT_FALSE(collected->UpdatedPosition.CanBeRewarded);
    EXPECT_EQ(collected->RewardResult.OriginReward->BundledVirtualCurrencies, (Amounts{{"GD", 25}}));
    EXPECT_EQ(ann.Coins(), coins + 25);

    cloud.clock.Advance(48h);
    const auto later = Calendar(ann, "daily_bonus");
    EXPECT_EQ(later->CurrentIndex, 2);
    EXPECT_EQ(Flagged(*later, &CalendarPosition::Missed), std::vector<int>{1});
    const struct {
        int day;
        ErrorCode rule;
    } refusals[] = {{1, ErrorCode::REWARD_NOT_AVAILAVLE},
                    {3, ErrorCode::REWARD_NOT_AVAILAVLE},
                    {0, ErrorCode::ALREADY_REWARDED},
                    {7, ErrorCode::INVALID_INDEX}};
    for (const auto& c : refusals) EXPECT_EQ(Collect(ann, "daily_bonus", c.day).Rule(), c.rule) << c.day;
    EXPECT_EQ(Collect(ann, "no_such", 0).Rule(), ErrorCode::CALENDAR_NOT_FOUND);
    EXPECT_TRUE(Collect(ann, "daily_bonus", 2));
}

TEST(ServerCalendars, SkippedDaysWaitOrStayCollectableWhenTheTitleSaysSo) {
    CalendarInstance steady{.ID = "steady", .Enabled = true, .DontIncrementIndexWhenSkipping = true};
    for (int day = 0; day < 3; ++day) steady.AddPostion({.Reward = {.BundledVirtualCurrencies = {{"GD", 5}}}});
    CalendarInstance lenient = steady;
    lenient.ID = "lenient";
    lenient.DontIncrementIndexWhenSkipping = false;
    lenient.NoPenalty = true;
    CalendarInstance looped = lenient;
    looped.ID = "looped";
    looped.NoPenalty = false;
    looped.Looped = true;
    looped.RemoveLastPosition();
    TestCloud cloud([&](server::Features& title) { title.Provide(CalendarContainer{{steady, lenient, looped}}); });
    const TestPlayer ann = cloud.NewPlayer();
    EXPECT_EQ(ann.Call(GetAllCalendarsMethod)->Instances.size(), 3u);
    EXPECT_TRUE(Collect(ann, "steady", 0));
    EXPECT_TRUE(Collect(ann, "looped", 0));
    const std::string firstRun = Calendar(ann, "looped")->InstanceID;

    cloud.clock.Advance(72h);
    EXPECT_EQ(Calendar(ann, "steady")->CurrentIndex, 1) << "the first day not collected";
    EXPECT_TRUE(Collect(ann, "steady", 1));
    EXPECT_EQ(Collect(ann, "steady", 2).Rule(), ErrorCode::REWARD_NOT_AVAILAVLE) << "one a day";
    const auto lenientNow = Calendar(ann, "lenient");
    EXPECT_TRUE(Flagged(*lenientNow, &CalendarPosition::Missed).empty());
    EXPECT_EQ(lenientNow->BadgeCount, 3);
    EXPECT_TRUE(Collect(ann, "lenient", 0));

    const auto again = Calendar(ann, "looped");
    EXPECT_EQ(again->CurrentIndex, 1) << "day 3 is the second day of the second run";
    EXPECT_NE(again->InstanceID, firstRun);
    EXPECT_TRUE(Flagged(*again, &CalendarPosition::Rewarded).empty());
    EXPECT_EQ(Flagged(*again, &CalendarPosition::Missed), std::vector<int>{0});
    EXPECT_EQ(ann.Call(GetCalendarBadgeMethod)->Count, 0 + 2 + 1) << "steady waits for tomorrow";
}

}  // namespace
}  // namespace vq
