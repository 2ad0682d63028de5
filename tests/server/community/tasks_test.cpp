/*
 * Plays the part of clients against a TestCloud and checks how achievements, pool tasks, clan
 * tasks and calendars gain progress, complete, pay out and renew. Points go in through helpers
 * such as AddPoints and AddTaskPoints, rewards come out through Pickup or the other pickup
 * methods, and the answers are compared with coins, error rules and state fetched again. Tests
 * that need a new day move cloud.clock on. The last two tests divide the achievements by
 * PressesNamed: those whose text names presses of + are pressed a point at a time, and the rest
 * must be completed by playing.
 */
#include <thread>

#include <gmock/gmock.h>

#include "protocol/accounts/levels.h"
#include "protocol/community/battle_pass.h"
#include "protocol/community/calendar.h"
#include "protocol/community/clans.h"
#include "protocol/community/tasks.h"
#include "server/cloud/accounts/tickets.h"
#include "server/cloud/features.h"
#include "support/shopper.h"

namespace vq {
namespace {

using namespace ServerFunctions;
using namespace std::chrono_literals;

// Returns the outcome itself, so that a test can look at either the task or the refusal. ADD
// counts on from the present progress, while UPDATE puts the given number in its place.
auto AddPoints(const TestPlayer& player, std::string id, int points, ModifyMethod method = ModifyMethod::ADD) {
    return player.Call(AddAchievementPointsMethod, FunctionModifyAchievementPointsRequest{{}, id, points, method});
}
auto Pickup(const TestPlayer& player, std::string id) {
    return player.Call(PickupAchievementRewardMethod, FunctionIDRequest{{}, id});
}
// Fetches the whole list anew on each call, so the copy it returns shows the progress at that
// moment. An unknown id marks the test as failed but does not stop it: the caller goes on with an
// empty task.
QuobTask Achievement(const TestPlayer& player, std::string_view id) {
    const auto all = player.Call(GetProfileAchievementsMethod);
    for (const QuobTask& task : all->Tasks)
        if (task.ID == id) return task;
    ADD_FAILURE() << "no achievement " << id;
    return {};
}

// The zone travels as a bare count in the unit of Duration, so callers pass a Duration such as 14h
// and never a number of hours. Without a zone the field is left unset, which is not the same as
// sending zero.
FunctionProfileTasksRequest Daily(std::string task = {}, std::optional<Duration> zone = std::nullopt) {
    return {{}, std::move(task), "daily", zone ? std::optional(int(zone->count())) : std::nullopt};
}
// The points go to one task of the "daily" pool. Other pools need their own request, as the
// check-in test builds.
auto AddTaskPoints(const TestPlayer& player, std::string task, int points) {
    return player.Call(AddProfileTaskPointsMethod,
                       FunctionModifyProfileTasksPointsRequest{{}, "daily", task, points, ModifyMethod::ADD, {}});
}

// Sixteen clients race for three rewards of one player: an achievement, a daily task and a
// calendar day. Exactly one claim of each may win, and the coins must show one payment of each.
TEST(ServerTasks, SixteenClientsClaimingAtOnceArePaidOnce) {
    TestCloud cloud;
    const Shopper ann = cloud.NewPlayer();
    ASSERT_TRUE(AddPoints(ann, "first_hello", 1));
    const QuobProfileTask task = ann.Call(GetTasksForProfileMethod, Daily())->Tasks.at(0);
    // Far more points than a daily task asks for, so whichever task was drawn is complete before
    // the race.
    ASSERT_TRUE(AddTaskPoints(ann, task.ID, 1000));
    // Read after the points are added and before any pickup, so that the difference at the end
    // holds nothing but the three rewards.
    const int coins = ann.Coins();

    std::atomic<int> achievements = 0, tasks = 0, days = 0;
    std::set<std::optional<ErrorCode>> refusals;
    std::mutex mutex;
    {
        // Declared inside its own block because the destructor of a jthread joins it. All clients
        // have finished when the block closes, and the counts below can be read without the lock.
        std::vector<std::jthread> clients;
        for (int i = 0; i < 16; ++i)
            clients.emplace_back([&] {
                const auto a = Pickup(ann, "first_hello");
                const auto t = ann.Call(PickupProfileTaskRewardMethod, Daily(task.ID));
                const auto d =
                    ann.Call(PickupCalendarRewardMethod, FunctionCalendarRewardRequest{{{}, "daily_bonus"}, 0});
                // An outcome converts to true when the call succeeded, so each counter gains one
                // for a win and nothing for a refusal. The counters are atomic and need no lock.
                achievements += bool(a), tasks += bool(t), days += bool(d);
                // Unlike the counters, the set is not safe to change from several threads. The
                // lock is taken after the three calls, so it does not make the clients queue and
                // spoil the race.
                const std::lock_guard lock(mutex);
                for (const auto& rule : {a.Rule(), t.Rule(), d.Rule()}) refusals.insert(rule);
            });
    }
    EXPECT_EQ(achievements, 1);
    EXPECT_EQ(tasks, 1);
    EXPECT_EQ(days, 1);
    // A success has no rule and puts nullopt in the set. The two error codes are then the only
    // ways in which a late client may be turned away; any other error would add a fourth element.
    EXPECT_THAT(refusals, testing::UnorderedElementsAre(std::nullopt, ErrorCode::TASK_ALREADY_REWARDED,
                                                        ErrorCode::ALREADY_REWARDED));
    // The achievement and the calendar day pay 75 between them. The daily task was picked by a
    // draw, so its coins are read from the task, and a reward without GD counts as 0.
    EXPECT_EQ(ann.Coins(), coins + 50 + 25 + int(task.Reward.BundledVirtualCurrencies.ValueOr("GD", 0)));
    EXPECT_THAT(LedgerFaults(cloud.service), testing::IsEmpty());
}

// The tiers of this achievement ask for 3, 5 and 10 points, 18 in all. Points fill them in order,
// and one pickup pays for all the tiers reached so far.
TEST(ServerTasks, TiersCarryPointsAndAPickupPaysEveryTierReachedOnce) {
    TestCloud cloud;
    const Shopper ann = cloud.NewPlayer();
    // Of the 4 points, 3 complete the first tier and 1 is left over. The task therefore stands at
    // tier index 1, step 1 of 5.
    const auto first = AddPoints(ann, "calendar_keeper", 4);
    EXPECT_TRUE(first->CompleteTier);
    EXPECT_FALSE(first->CompleteTask);
    EXPECT_EQ(first->Task.TierIndex(), 1);
    EXPECT_EQ(first->Task.CurrentStep(), 1) << "the point beyond the first tier counts toward the second";
    EXPECT_EQ(first->Task.Steps, 5);
    EXPECT_FALSE(first->Task.Rewarded());
    EXPECT_TRUE(first->Task.IsRewardAvailable());

    // Only 14 points are still missing. The surplus is dropped: the step stops at 10, the goal of
    // the last tier, and the tier index does not move past 2.
    const auto done = AddPoints(ann, "calendar_keeper", 1 << 30);
    EXPECT_TRUE(done->CompleteTask);
    EXPECT_EQ(done->Task.TierIndex(), 2) << "a completed task keeps its last tier";
    EXPECT_EQ(done->Task.CurrentStep(), 10);
    EXPECT_EQ(AddPoints(ann, "calendar_keeper", 1).Rule(), ErrorCode::TASK_ALREADY_COMPLETED);

    const int coins = ann.Coins();
    const int clovers = ann.Count("gear_clover");
    const auto paid = Pickup(ann, "calendar_keeper");
    // No pickup was made when the first tier was completed, so this single one pays the coins of
    // all three tiers together.
    EXPECT_EQ(paid->RewardResult->GrantedCurrencies, (Amounts{{"GD", 210}}));
    EXPECT_EQ(paid->RewardResult->OriginReward->BundledItems, std::vector<std::string>{"gear_clover"});
    EXPECT_EQ(paid->Task.TaskState->GrantedRewards, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(paid->Task.Rewarded());
    EXPECT_EQ(ann.Coins(), coins + 210);
    EXPECT_EQ(Pickup(ann, "calendar_keeper").Rule(), ErrorCode::TASK_ALREADY_REWARDED);

    // A reset clears the progress but keeps the list of granted tiers. That list is what stops a
    // player from earning the same rewards again by resetting.
    const auto reset = ann.Call(ResetAchievementMethod, FunctionIDRequest{{}, "calendar_keeper"});
    EXPECT_FALSE(reset->Task.IsComplete());
    EXPECT_EQ(reset->Task.CurrentStep(), 0);
    EXPECT_EQ(reset->Task.TaskState->GrantedRewards, (std::vector<int>{0, 1, 2}));
    // 3 + 5 + 10 points complete the task a second time in one call. The completion counts, but
    // the pickup after it is refused and neither coins nor items change.
    EXPECT_TRUE(AddPoints(ann, "calendar_keeper", 18)->CompleteTask);
    EXPECT_EQ(Pickup(ann, "calendar_keeper").Rule(), ErrorCode::TASK_ALREADY_REWARDED);
    EXPECT_EQ(ann.Coins(), coins + 210);
    EXPECT_EQ(ann.Count("gear_clover"), clovers + 1);
}

TEST(ServerTasks, RefuseWhatTheRulesDoNotAllow) {
    TestCloud cloud;
    const TestPlayer ann = cloud.NewPlayer();
    EXPECT_FALSE(Achievement(ann, "high_flyer").IsAvailable()) << "locked below level 5";
    // Leaves the task at 2 of 5, so that the "not reached" case below meets a task with some
    // progress rather than an untouched one.
    EXPECT_TRUE(AddPoints(ann, "task_regular", 2));
    // Taken after the last call that is meant to succeed. From here to the comparison, each call
    // must be refused and leave the stored state exactly as it was.
    const std::string before = cloud.Dump();
    // The outcomes are worked out while the array is being filled, from top to bottom. All the
    // calls have therefore been made before the loop looks at the first result.
    const struct {
        const char* what;
        Outcome<FunctionModifyTaskResult<QuobTask>> outcome;
        ServiceCode code;
        ErrorCode rule;
    } cases[] = {
        {"unknown", AddPoints(ann, "no_such", 1), ServiceCode::UnknownError, ErrorCode::TASK_ID_NOT_FOUND},
        {"no points", AddPoints(ann, "task_regular", 0), ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT},
        {"negative count", AddPoints(ann, "task_regular", -1, ModifyMethod::UPDATE), ServiceCode::InvalidParams,
         ErrorCode::INVALID_INPUT},
        {"locked", AddPoints(ann, "high_flyer", 1), ServiceCode::UnknownError, ErrorCode::ACTION_BLOCKED},
        {"locked pickup", Pickup(ann, "high_flyer"), ServiceCode::UnknownError, ErrorCode::ACTION_BLOCKED},
        {"not reached", Pickup(ann, "task_regular"), ServiceCode::UnknownError, ErrorCode::TASK_NOT_COMPLETE},
        {"no tier reached", Pickup(ann, "calendar_keeper"), ServiceCode::UnknownError, ErrorCode::TASK_NOT_COMPLETE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.outcome.Code(), c.code);
        EXPECT_EQ(c.outcome.Rule(), c.rule);
    }
    EXPECT_EQ(cloud.Dump(), before);
    EXPECT_EQ(ann.Call(GetTasksForProfileMethod, FunctionProfileTasksRequest{{}, {}, "weekly"}).Rule(),
              ErrorCode::TASKS_POOL_NOT_FOUND);

    // The largest int must neither overflow nor be stored as it is: the count stops at the goal of
    // 5. This is now the one completed achievement, which the badge and the COMPLETED filter below
    // both count.
    const auto set = AddPoints(ann, "task_regular", std::numeric_limits<int>::max(), ModifyMethod::UPDATE);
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
    // Asks the server again each time it is called, so the same expression shows the calendar
    // before and after the achievement is completed.
    const auto calendar = [&] { return ann.Call(GetCalendarMethod, FunctionCalendarRequest{{}, "weekly_stars"}); };
    EXPECT_FALSE(calendar()->IsAvailable);
    // Three points are the whole goal. Nothing is picked up here: completing the task is enough to
    // open the calendar, with one reward waiting in it.
    EXPECT_TRUE(AddPoints(ann, "season_friend", 3)->CompleteTask);
    EXPECT_TRUE(calendar()->IsAvailable) << "the achievement granted the calendar";
    EXPECT_EQ(calendar()->BadgeCount, 1);
}

// A player may report a different zone with each request. Neither the draw nor the calendar may
// renew early because of it, and both must renew at the midnight that the first request fixed.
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
            // One point marks each drawn task. If a later request wrongly drew again, the mark
            // would be gone and the progress would read zero.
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
            // Four of these steps stop just short of midnight. With 22 hours each is 19,799,999
            // ms, which leaves 4 ms over. The zones tried on the way are -14, 14, 0 and 14 hours
            // in the first case, and 12, -12, 26 and -12 in the second, where 26 lies beyond any
            // real zone.
            cloud.clock.Advance((c.untilMidnight - 1ms) / 4);
            const auto again = ann.Call(GetTasksForProfileMethod, Daily({}, zone));
            EXPECT_EQ(again->NextResetDate, start + c.untilMidnight);
            // A task with a goal of one is already complete after its mark, and a longer one has
            // moved a step. The sum is above zero for both, whatever the step of a completed task
            // reads.
            for (const QuobProfileTask& task : again->Tasks) EXPECT_GT(task.CurrentStep() + task.IsComplete(), 0);
            EXPECT_EQ(day(zone)->CurrentIndex, 0);
            EXPECT_EQ(day(zone)->BadgeCount, 0);
        }
        // Covers the few milliseconds that the division left, so the clock stands exactly on the
        // midnight and shows that the renewal happens at that instant and not after it.
        cloud.clock.Advance(start + c.untilMidnight - cloud.clock.Now());
        const auto renewed = ann.Call(GetTasksForProfileMethod, Daily({}, c.zone));
        EXPECT_EQ(renewed->NextResetDate, start + c.untilMidnight + 24h);
        for (const QuobProfileTask& task : renewed->Tasks) EXPECT_EQ(task.CurrentStep() + task.IsComplete(), 0);
        EXPECT_EQ(day(c.zone)->CurrentIndex, 1);
        // In the first case it is now 10:00 UTC, which at -14 hours is still 20:00 of the day
        // before. The calendar keeps the day it has opened and does not step back either.
        EXPECT_EQ(day(-c.zone)->CurrentIndex, 1) << "a zone that is still on yesterday opens no further day";
    }
}

// The clock is not moved, so all twelve draws fall in the same period. A task that comes up again
// can be completed again, but its reward stays paid.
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
            // Adding false still creates the entry. A task that was drawn but never paid is
            // therefore kept with 0 and fails the check at the end, instead of going unnoticed.
            paid[task.ID] += bool(pickup);
            if (!pickup) {
                EXPECT_EQ(pickup.Rule(), ErrorCode::TASK_ALREADY_REWARDED);
            }
        }
    }
    // One draw holds three tasks, so more than three ids prove that the draws differ and that the
    // check did not run on the same three each time.
    EXPECT_GT(paid.size(), 3u);
    for (const auto& [id, times] : paid) EXPECT_EQ(times, 1) << id;
}

/// The counts that a text names, in order, up to the end of its sentence: "press + twice" is {2}, "press + five times
/// between you, then ten more" is {5, 10}, "3, then 5 more, then 10 more" is {3, 5, 10}.
std::vector<int> CountsNamed(std::string_view text) {
    // Lower case only, and a number word that is not listed here is passed over in silence. A task
    // text that uses a new one, such as "eight", needs an entry, or its count will be missing.
    static const std::map<std::string, int, std::less<>> kWords = {
        {"once", 1}, {"twice", 2}, {"three", 3},   {"four", 4},     {"five", 5},
        {"six", 6},  {"ten", 10},  {"twelve", 12}, {"fifteen", 15}, {"twenty", 20}};
    std::vector<int> counts;
    std::string word;
    // Closes the word read so far. A listed word adds its value and a word that begins with a
    // digit is read as a number; any other word, or an empty one, adds nothing.
    const auto take = [&] {
        if (const auto found = kWords.find(word); found != kWords.end()) counts.push_back(found->second);
        if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) counts.push_back(std::stoi(word));
        word.clear();
    };
    // Without a full stop, find gives npos and substr takes the whole text. Numbers after the
    // first sentence, such as the experience a task is worth, are left out.
    for (const char c : text.substr(0, text.find('.'))) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += c;
        } else {
            take();
        }
    }
    // The full stop is cut off with the rest, so a number at the very end has no separator after
    // it and would be lost without this call.
    take();
    return counts;
}

/// What a check-in's text says its + button must be pressed: a count for each tier, or one for the whole task. None
/// when the text names no press.
std::vector<int> PressesNamed(const QuobTask& task) {
    const size_t at = task.Description.find("+ ");
    // Both signs are needed: a plus followed by a space, and "press" in lower case. An empty
    // result is also how the tests below tell a milestone from a check-in.
    if (at == std::string::npos || task.Description.find("press") == std::string::npos) return {};
    return CountsNamed(std::string_view(task.Description).substr(at + 2));
}

/// The goals that the title gives the task, a tier at a time.
std::vector<int> Goals(const QuobTask& task) {
    // Built in the same shape as PressesNamed, one number for each tier, so that the two lists can
    // be compared directly. A tiered task with 3, 5 and 10 steps gives {3, 5, 10}.
    if (task.Type == TaskType::ONE_SHOT) return {1};
    if (task.Type == TaskType::STEPS) return {task.Steps};
    std::vector<int> goals;
    for (const TaskTier& tier : task.TierList) goals.push_back(tier.StepsToComplete);
    return goals;
}

/// Presses + as the text says, one point at a time, and sees the task complete with the last press and not before.
template <class Press>
void CheckIn(const QuobTask& task, Press press) {
    // Press takes no arguments, adds one point and returns the outcome, which lets the same check
    // serve achievements, pool tasks and clan tasks. A failed assertion leaves this function only,
    // and the calling test goes on to its next task.
    SCOPED_TRACE(task.ID);
    const std::vector<int> presses = PressesNamed(task);
    ASSERT_FALSE(presses.empty()) << "'" << task.Description << "' names no press of +";
    EXPECT_EQ(presses, Goals(task)) << task.Description;
    int tier = 0;
    for (const int count : presses) {
        for (int point = 1; point <= count; ++point) {
            const auto result = press();
            ASSERT_TRUE(result);
            // True for one press in the whole run. With {3, 5, 10} that is the tenth press of the
            // third tier; the third press of the first tier completes a tier but not the task.
            const bool last = tier + 1 == int(presses.size()) && point == count;
            EXPECT_EQ(result->CompleteTask, last) << "press " << point << " of tier " << tier;
            if (task.Type == TaskType::TIERED) {
                EXPECT_EQ(result->CompleteTier, point == count);
            }
        }
        ++tier;
    }
}

TEST(ServerTasks, EachCheckInIsCompletedByThePressesThatItsTextNames) {
    TestCloud cloud;
    TestPlayer ann = cloud.NewPlayer();
    const auto achievements = ann.Call(GetProfileAchievementsMethod);
    for (const QuobTask& task : achievements->Tasks) {
        // Achievements without a named press are left to the milestone test below.
        if (PressesNamed(task).empty()) continue;
        CheckIn(task, [&] { return AddPoints(ann, task.ID, 1); });
    }

    // Every task of each pool, drawn anew until each has been held; a pass's task adds the experience that it names.
    const auto passExp = [&] {
        return ann.Call(GetProfileBattlePassStatesMethod, FunctionBattlePassRequest{{}, "spring_gallop"})
            ->ProfileStates.at(0)
            .PlayerExp;
    };
    for (const char* pool : {"daily", "pass_tasks"}) {
        SCOPED_TRACE(pool);
        const auto all = ann.Call(GetProfileTasksPoolMethod, FunctionProfileTasksRequest{{}, {}, pool});
        std::set<std::string> done;
        // Draws are random, so their number is capped at 60 to keep the loop from running on. The
        // size check after it reports a pool that was not seen in full.
        for (int draw = 0; draw < 60 && done.size() < all->Tasks.size(); ++draw) {
            const auto drawn = ann.Call(ResetProfileTasksMethod, FunctionProfileTasksRequest{{}, {}, pool});
            for (const QuobProfileTask& task : drawn->Tasks) {
                // A task drawn a second time is skipped, since it has already been checked.
                if (!done.insert(task.ID).second) continue;
                const int before = passExp();
                CheckIn(task, [&] {
                    return ann.Call(AddProfileTaskPointsMethod, FunctionModifyProfileTasksPointsRequest{
                                                                    {}, pool, task.ID, 1, ModifyMethod::ADD, {}});
                });
                // The number starts six characters after the start of "Worth ", and stoi stops at
                // the first character that is no digit. A text without the word must leave the
                // experience as it was, so the daily tasks are checked as well.
                const size_t worth = task.Description.find("Worth ");
                EXPECT_EQ(passExp() - before,
                          worth == std::string::npos ? 0 : std::stoi(task.Description.substr(worth + 6)))
                    << task.Description;
            }
        }
        EXPECT_EQ(done.size(), all->Tasks.size()) << "every task was drawn";
    }

    // The clan's tasks, a day at a time until each has been held.
    const std::string clan = ann.Call(CreateClanMethod, FunctionCreateClanRequest{.DisplayName = "Checkers"})->ClanID;
    const std::vector<QuobClanTask>& clanTasks = cloud.service.GetFeatures().Get<ClanTaskData>().Tasks;
    std::set<std::string> done;
    // The clock moves at the end of each round, after the tasks held that day have been checked,
    // and so the next round can find others.
    for (int day = 0; day < 60 && done.size() < clanTasks.size(); ++day, cloud.clock.Advance(24h)) {
        // A ticket lasts a day, as a player who comes back each day signs in again.
        cloud.service.Administer([&](server::Call& call) { ann.ticket = server::IssueTicket(call, ann.id); });
        const auto held = ann.Call(GetTasksForClanMethod, FunctionClanTasksRequest{.ClanID = clan});
        for (const QuobClanTask& task : held->Tasks) {
            if (!done.insert(task.ID).second) continue;
            CheckIn(task, [&] {
                return ann.Call(AddClanTaskPointsMethod,
                                FunctionModifyClanTasksPointsRequest{.ClanID = clan, .TaskID = task.ID, .Points = 1});
            });
        }
    }
    EXPECT_EQ(done.size(), clanTasks.size()) << "every clan task was held";
}

TEST(ServerTasks, EachMilestoneIsCompletedByWhatItsTextNames) {
    TestCloud cloud;
    const TestPlayer host = cloud.NewOperator();
    const auto state = [](const TestPlayer& player, std::string_view id) { return Achievement(player, id); };
    std::map<std::string, QuobTask> milestones;
    const auto achievements = host.Call(GetProfileAchievementsMethod);
    // Keeps copies of the achievements that no press completes. Each block below erases the one it
    // has proved, and whatever is left at the end is a failure.
    for (const QuobTask& task : achievements->Tasks)
        if (PressesNamed(task).empty()) milestones[task.ID] = task;
    const auto named = [&](const std::string& id) {
        EXPECT_TRUE(milestones.contains(id)) << id;
        return CountsNamed(milestones[id].Description);
    };

    {  // "Finish five daily tasks."
        const TestPlayer ann = cloud.NewPlayer();
        ASSERT_EQ(named("task_regular"), Goals(milestones["task_regular"]));
        int finished = 0;
        // Three tasks are finished on the first day and two on the second. The achievement must be
        // incomplete before each of them, so it counts tasks that are finished, without any
        // pickup.
        for (; finished < 5; cloud.clock.Advance(24h)) {
            const auto held = ann.Call(GetTasksForProfileMethod, Daily());
            for (const QuobProfileTask& task : held->Tasks) {
                if (finished == 5) break;
                EXPECT_FALSE(state(ann, "task_regular").IsComplete()) << finished;
                ASSERT_TRUE(AddTaskPoints(ann, task.ID, 100));
                ++finished;
            }
        }
        EXPECT_TRUE(state(ann, "task_regular").IsComplete());
        milestones.erase("task_regular");
    }
    {  // "Collect days of the Daily Bonus calendar: 3, then 5 more, then 10 more."
        TestPlayer ann = cloud.NewPlayer();
        const std::vector<int> tiers = named("calendar_keeper");
        ASSERT_EQ(tiers, Goals(milestones["calendar_keeper"]));
        int collected = 0;
        for (size_t tier = 0; tier < tiers.size(); ++tier) {
            // Each turn collects one day and then moves the clock to the next. The tier is read
            // before the pickup: after 3 days it must already be 1, and after 8 it must be 2.
            for (int day = 0; day < tiers[tier]; ++day, ++collected, cloud.clock.Advance(24h)) {
                // A ticket lasts a week; the player signs in again each day.
                cloud.service.Administer([&](server::Call& call) { ann.ticket = server::IssueTicket(call, ann.id); });
                const QuobTask before = state(ann, "calendar_keeper");
                EXPECT_EQ(before.TierIndex(), int(tier)) << collected << " days";
                EXPECT_FALSE(before.IsComplete());
                const int index = ann.Call(GetCalendarMethod, FunctionCalendarRequest{{}, "daily_bonus"})->CurrentIndex;
                ASSERT_TRUE(
                    ann.Call(PickupCalendarRewardMethod, FunctionCalendarRewardRequest{{{}, "daily_bonus"}, index}));
            }
        }
        EXPECT_TRUE(state(ann, "calendar_keeper").IsComplete()) << collected << " days";
        milestones.erase("calendar_keeper");
    }
    {  // "Reach levels 6, 7, 8, 9 and 10."
        const TestPlayer ann = cloud.NewPlayer(), giver = cloud.NewOperator();
        const std::vector<int> levels = named("high_flyer");
        ASSERT_EQ(int(levels.size()), milestones["high_flyer"].Steps);
        const auto level = [&] { return ann.Call(GetProfileExperienceMethod)->CurrentLevel; };
        // Gives exactly the experience missing to the next level and asks again, so the player
        // climbs one level at a time. The check after the loop catches a gift that carried the
        // player too far.
        const auto riseTo = [&](int wanted) {
            while (level() < wanted) {
                const LevelInfo now = *ann.Call(GetProfileExperienceMethod);
                ASSERT_TRUE(giver.Call(AddExperienceToPlayerMethod,
                                       FunctionAddExpRequest{{ann.id}, now.NextLevelExp - now.CurrentExp}));
            }
            ASSERT_EQ(level(), wanted);
        };
        // Level 5 unlocks the achievement but earns no step. Level 6 then gives step 1, and level
        // 10 gives step 5 and completes it.
        riseTo(levels.front() - 1);
        EXPECT_EQ(state(ann, "high_flyer").CurrentStep(), 0);
        for (size_t reached = 0; reached < levels.size(); ++reached) {
            riseTo(levels[reached]);
            EXPECT_EQ(state(ann, "high_flyer").CurrentStep(), int(reached) + 1) << "level " << levels[reached];
        }
        EXPECT_TRUE(state(ann, "high_flyer").IsComplete());
        milestones.erase("high_flyer");
    }
    {  // "Finish three battle pass tasks, and the Week of Stars calendar is yours."
        const TestPlayer ann = cloud.NewPlayer();
        ASSERT_EQ(named("season_friend"), Goals(milestones["season_friend"]));
        const auto tasks = ann.Call(GetBattlePassTasksMethod, FunctionBattlePassTasksRequest{{}, "spring_gallop"});
        // The pass must hold as many tasks as the milestone asks for, because the loop finishes
        // each of them once and expects the last to complete it.
        ASSERT_EQ(int(tasks->Tasks.size()), milestones["season_friend"].Steps);
        for (const QuobProfileTask& task : tasks->Tasks) {
            EXPECT_FALSE(state(ann, "season_friend").IsComplete());
            ASSERT_TRUE(ann.Call(AddBattlePassTaskPointsMethod,
                                 FunctionBattlePassAddTaskPointsRequest{{{}, "spring_gallop", task.ID}, 100}));
        }
        EXPECT_TRUE(state(ann, "season_friend").IsComplete());
        EXPECT_TRUE(ann.Call(GetCalendarMethod, FunctionCalendarRequest{{}, "weekly_stars"})->IsAvailable);
        milestones.erase("season_friend");
    }
    // A new achievement whose text names no press ends up here until it has a block of its own
    // above.
    for (const auto& [id, task] : milestones) ADD_FAILURE() << id << ": nothing that its text names completes it";
}

}  // namespace
}  // namespace vq
