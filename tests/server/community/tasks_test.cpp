#include <thread>

#include <gmock/gmock.h>

#include "protocol/community/calendar.h"
#include "protocol/community/tasks.h"
#include "support/shopper.h"

namespace vq {
namespace {

using namespace ServerFunctions;
using namespace std::chrono_literals;

auto AddPoints(const TestPlayer& player, std::string id, int points, ModifyMethod method = ModifyMethod::ADD) {
    return player.Call(AddAchievementPointsMethod, FunctionModifyAchievementPointsRequest{{}, id, points, method});
}
auto Pickup(const TestPlayer& player, std::string id) {
    return player.Call(PickupAchievementRewardMethod, FunctionIDRequest{{}, id});
}
QuobTask Achievement(const TestPlayer& player, std::string_view id) {
    const auto all = player.Call(GetProfileAchievementsMethod);
    for (const QuobTask& task : all->Tasks)
        if (task.ID == id) return task;
    ADD_FAILURE() << "no achievement " << id;
    return {};
}

FunctionProfileTasksRequest Daily(std::string task = {}, std::optional<Duration> zone = std::nullopt) {
    return {{}, std::move(task), "daily", zone ? std::optional(int(zone->count())) : std::nullopt};
}
auto AddTaskPoints(const TestPlayer& player, std::string task, int points) {
    return player.Call(AddProfileTaskPointsMethod,
                       FunctionModifyProfileTasksPointsRequest{{}, "daily", task, points, ModifyMethod::ADD, {}});
}

TEST(ServerTasks, SixteenClientsClaimingAtOnceArePaidOnce) {
    TestCloud cloud;
    const Shopper ann = cloud.NewPlayer();
    ASSERT_TRUE(AddPoints(ann, "first_flight", 1));
    const QuobProfileTask task = ann.Call(GetTasksForProfileMethod, Daily())->Tasks.at(0);
    ASSERT_TRUE(AddTaskPoints(ann, task.ID, 1000));
    const int coins = ann.Coins();

    std::atomic<int> achievements = 0, tasks = 0, days = 0;
    std::set<std::optional<ErrorCode>> refusals;
    std::mutex mutex;
    {
        std::vector<std::jthread> clients;
        for (int i = 0; i < 16; ++i)
            clients.emplace_back([&] {
                const auto a = Pickup(ann, "first_flight");
                const auto t = ann.Call(PickupProfileTaskRewardMethod, Daily(task.ID));
                const auto d =
                    ann.Call(PickupCalendarRewardMethod, FunctionCalendarRewardRequest{{{}, "daily_bonus"}, 0});
                achievements += bool(a), tasks += bool(t), days += bool(d);
                const std::lock_guard lock(mutex);
                for (const auto& rule : {a.Rule(), t.Rule(), d.Rule()}) refusals.insert(rule);
            });
    }
    EXPECT_EQ(achievements, 1);
    EXPECT_EQ(tasks, 1);
    EXPECT_EQ(days, 1);
    EXPECT_THAT(refusals, testing::UnorderedElementsAre(std::nullopt, ErrorCode::TASK_ALREADY_REWARDED,
                                                        ErrorCode::ALREADY_REWARDED));
    EXPECT_EQ(ann.Coins(), coins + 50 + 25 + int(task.Reward.BundledVirtualCurrencies.ValueOr("GD", 0)));
    EXPECT_THAT(LedgerFaults(cloud.service), testing::IsEmpty());
}

TEST(ServerTasks, TiersCarryPointsAndAPickupPaysEveryTierReachedOnce) {
    TestCloud cloud;
    const Shopper ann = cloud.NewPlayer();
    const auto first = AddPoints(ann, "sky_explorer", 4);
    EXPECT_TRUE(first->CompleteTier);
    EXPECT_FALSE(first->CompleteTask);
    EXPECT_EQ(first->Task.TierIndex(), 1);
    EXPECT_EQ(first->Task.CurrentStep(), 1) << "the point beyond the first tier counts toward the second";
    EXPECT_EQ(first->Task.Steps, 5);
    EXPECT_FALSE(first->Task.Rewarded());
    EXPECT_TRUE(first->Task.IsRewardAvailable());

    const auto done = AddPoints(ann, "sky_explorer", 1 << 30);
    EXPECT_TRUE(done->CompleteTask);
    EXPECT_EQ(done->Task.TierIndex(), 2) << "a completed task keeps its last tier";
    EXPECT_EQ(done->Task.CurrentStep(), 10);
    EXPECT_EQ(AddPoints(ann, "sky_explorer", 1).Rule(), ErrorCode::TASK_ALREADY_COMPLETED);

    const int coins = ann.Coins();
    const int clovers = ann.Count("gear_clover");
    const auto paid = Pickup(ann, "sky_explorer");
    EXPECT_EQ(paid->RewardResult->GrantedCurrencies, (Amounts{{"GD", 210}}));
    EXPECT_EQ(paid->RewardResult->OriginReward->BundledItems, std::vector<std::string>{"gear_clover"});
    EXPECT_EQ(paid->Task.TaskState->GrantedRewards, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(paid->Task.Rewarded());
    EXPECT_EQ(ann.Coins(), coins + 210);
    EXPECT_EQ(Pickup(ann, "sky_explorer").Rule(), ErrorCode::TASK_ALREADY_REWARDED);

    const auto reset = ann.Call(ResetAchievementMethod, FunctionIDRequest{{}, "sky_explorer"});
    EXPECT_FALSE(reset->Task.IsComplete());
    EXPECT_EQ(reset->Task.CurrentStep(), 0);
    EXPECT_EQ(reset->Task.TaskState->GrantedRewards, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(AddPoints(ann, "sky_explorer", 18)->CompleteTask);
    EXPECT_EQ(Pickup(ann, "sky_explorer").Rule(), ErrorCode::TASK_ALREADY_REWARDED);
    EXPECT_EQ(ann.Coins(), coins + 210);
    EXPECT_EQ(ann.Count("gear_clover"), clovers + 1);
}

TEST(ServerTasks, RefuseWhatTheRulesDoNotAllow) {
    TestCloud cloud;
    const TestPlayer ann = cloud.NewPlayer();
    EXPECT_FALSE(Achievement(ann, "seasoned_rider").IsAvailable()) << "locked below level 5";
    EXPECT_TRUE(AddPoints(ann, "carrot_collector", 2));
    const std::string before = cloud.Dump();
    const struct {
        const char* what;
        Outcome<FunctionModifyTaskResult<QuobTask>> outcome;
        ServiceCode code;
        ErrorCode rule;
    } cases[] = {
        {"unknown", AddPoints(ann, "no_such", 1), ServiceCode::UnknownError, ErrorCode::TASK_ID_NOT_FOUND},
        {"no points", AddPoints(ann, "carrot_collector", 0), ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT},
        {"negative count", AddPoints(ann, "carrot_collector", -1, ModifyMethod::UPDATE), ServiceCode::InvalidParams,
         ErrorCode::INVALID_INPUT},
        {"locked", AddPoints(ann, "seasoned_rider", 1), ServiceCode::UnknownError, ErrorCode::ACTION_BLOCKED},
        {"locked pickup", Pickup(ann, "seasoned_rider"), ServiceCode::UnknownError, ErrorCode::ACTION_BLOCKED},
        {"not reached", Pickup(ann, "carrot_collector"), ServiceCode::UnknownError, ErrorCode::TASK_NOT_COMPLETE},
        {"no tier reached", Pickup(ann, "sky_explorer"), ServiceCode::UnknownError, ErrorCode::TASK_NOT_COMPLETE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.outcome.Code(), c.code);
        EXPECT_EQ(c.outcome.Rule(), c.rule);
    }
    EXPECT_EQ(cloud.Dump(), before);
    EXPECT_EQ(ann.Call(GetTasksForProfileMethod, FunctionProfileTasksRequest{{}, {}, "weekly"}).Rule(),
              ErrorCode::TASKS_POOL_NOT_FOUND);

    const auto set = AddPoints(ann, "carrot_collector", std::numeric_limits<int>::max(), ModifyMethod::UPDATE);
    EXPECT_EQ(set->Task.CurrentStep(), 5) << "progress never passes the goal";
    EXPECT_TRUE(set->CompleteTask);
    EXPECT_EQ(ann.Call(GetAchievementsBadgeMethod)->Count, 1);
    EXPECT_EQ(
        ann.Call(GetProfileAchievementsMethod, FunctionGetAchievementsRequest{{}, TasksState::COMPLETED})->Tasks.size(),
        1u);
}

TEST(ServerTasks, ACompletionCarriesOutItsActions) {
    TestCloud cloud;
    const TestPlayer ann = cloud.NewPlayer();
    const auto calendar = [&] { return ann.Call(GetCalendarMethod, FunctionCalendarRequest{{}, "weekly_stars"}); };
    EXPECT_FALSE(calendar()->IsAvailable);
    EXPECT_TRUE(AddPoints(ann, "loyal_friend", 3)->CompleteTask);
    EXPECT_TRUE(calendar()->IsAvailable) << "the achievement granted the calendar";
    EXPECT_EQ(calendar()->BadgeCount, 1);
}

TEST(ServerTasks, TheDrawHoldsDifferentTasksUntilThePlayersMidnightWhateverTheZone) {
    // At noon UTC, where the clock starts: two in the morning at +14 hours, midnight at -12 hours.
    const struct { Duration zone, untilMidnight; } cases[] = {{14h, 22h}, {-12h, 24h}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone.count());
        TestCloud cloud;
        const TestPlayer ann = cloud.NewPlayer();
        const Date start = cloud.clock.Now();
        const auto drawn = ann.Call(GetTasksForProfileMethod, Daily({}, c.zone));
        ASSERT_EQ(drawn->Tasks.size(), 3u);
        EXPECT_EQ(drawn->NextResetDate, start + c.untilMidnight);
        std::set<std::string> ids;
        for (const QuobProfileTask& task : drawn->Tasks) {
            ids.insert(task.ID);
            EXPECT_TRUE(AddTaskPoints(ann, task.ID, 1));
        }
        EXPECT_EQ(ids.size(), 3u);
        const auto day = [&](Duration zone) {
            return ann.Call(GetCalendarMethod, FunctionCalendarRequest{{}, "daily_bonus", int(zone.count())});
        };
        EXPECT_EQ(day(c.zone)->CurrentIndex, 0);
        EXPECT_TRUE(ann.Call(PickupCalendarRewardMethod, FunctionCalendarRewardRequest{{{}, "daily_bonus"}, 0}));

        // Back and forth across the widest zones, up to a moment before the player's midnight.
        for (const Duration zone : {-c.zone, c.zone, 14h - c.zone, c.zone}) {
            cloud.clock.Advance((c.untilMidnight - 1ms) / 4);
            const auto again = ann.Call(GetTasksForProfileMethod, Daily({}, zone));
            EXPECT_EQ(again->NextResetDate, start + c.untilMidnight);
            for (const QuobProfileTask& task : again->Tasks) EXPECT_GT(task.CurrentStep() + task.IsComplete(), 0);
            EXPECT_EQ(day(zone)->CurrentIndex, 0);
            EXPECT_EQ(day(zone)->BadgeCount, 0);
        }
        cloud.clock.Advance(start + c.untilMidnight - cloud.clock.Now());
        const auto renewed = ann.Call(GetTasksForProfileMethod, Daily({}, c.zone));
        EXPECT_EQ(renewed->NextResetDate, start + c.untilMidnight + 24h);
        for (const QuobProfileTask& task : renewed->Tasks) EXPECT_EQ(task.CurrentStep() + task.IsComplete(), 0);
        EXPECT_EQ(day(c.zone)->CurrentIndex, 1);
        EXPECT_EQ(day(-c.zone)->CurrentIndex, 1) << "a zone that is still on yesterday opens no further day";
    }
}

TEST(ServerTasks, APoolTaskPaysOncePerPeriodHoweverOftenItIsDrawn) {
    TestCloud cloud;
    const Shopper ann = cloud.NewPlayer();
    std::map<std::string, int> paid;
    for (int draw = 0; draw < 12; ++draw) {
        const auto drawn = ann.Call(ResetProfileTasksMethod, Daily());
        for (const QuobProfileTask& task : drawn->Tasks) {
            EXPECT_EQ(task.CurrentStep(), 0) << "a draw forgets the progress";
            ASSERT_TRUE(AddTaskPoints(ann, task.ID, 100));
            const auto pickup = ann.Call(PickupProfileTaskRewardMethod, Daily(task.ID));
            paid[task.ID] += bool(pickup);
            if (!pickup) {
                EXPECT_EQ(pickup.Rule(), ErrorCode::TASK_ALREADY_REWARDED);
            }
        }
    }
    EXPECT_GT(paid.size(), 3u);
    for (const auto& [id, times] : paid) EXPECT_EQ(times, 1) << id;
}

}  // namespace
}  // namespace vq
