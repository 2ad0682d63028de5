// Writes that any client could forge: statistics, pass experience, and what completing a task does.

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "protocol/community/battle_pass.h"
#include "protocol/community/clans.h"
#include "protocol/community/leaderboards.h"
#include "protocol/community/tasks.h"
#include "server/cloud/features.h"
#include "support/one_clan_task.h"
#include "support/shopper.h"

namespace vq {
namespace {

using namespace ServerFunctions;

// Checks that writes a client could forge bring it nothing. The first test sets a baseline through
// operator calls, dumps the database, sends forged writes as an ordinary player and expects the
// same dump afterwards. The second runs CompleteAndReset once for one player and twenty times for
// another, then compares what HoldingsOf collects for each. FixedDraws must configure the cloud
// for that second test, because the helper counts on three tasks per pool and on a clan task
// finished by five points.
constexpr const char* kPass = "spring_gallop";

// Reads the value from the caller's own entry on the leaderboard; a player with no entry counts as
// 0.
int Weekly(const TestPlayer& player) {
    const auto board = player.Call(GetLeaderboardMethod, FunctionGetLeaderboardRequest{{}, "WeeklyPoints", {}, 10});
    return board->ProfileEntry ? board->ProfileEntry->StatisticValue : 0;
}
// The request names a single pass, so the first state in the answer is the one wanted.
int PassExp(const TestPlayer& player) {
    return player.Call(GetProfileBattlePassStatesMethod, FunctionBattlePassRequest{{}, kPass})
        ->ProfileStates.at(0)
        .PlayerExp;
}
int ClanExp(const TestPlayer& player, const std::string& clan) {
    return player.Call(GetClanExperienceMethod, FunctionClanRequest{.ClanID = clan})->CurrentExp;
}
std::string MakeClan(const TestPlayer& owner, std::string name) {
    return owner.Call(CreateClanMethod, FunctionCreateClanRequest{.DisplayName = std::move(name)})->ClanID;
}

TEST(ServerForgedWrites, APlayersStatisticAndPassExperienceWritesAreRefusedAndChangeNothing) {
    TestCloud cloud;
    const TestPlayer host = cloud.NewOperator(), ann = cloud.NewPlayer(), bob = cloud.NewPlayer();
    const std::string clan = MakeClan(ann, "Sky Riders");
    // The first braces name the player written to. Bob stands at 100 and Ann at 25, so a forged
    // write that landed for Ann would put her on top and change the order checked below.
    ASSERT_TRUE(host.Call(AddStatisticMethod, FunctionUpdateStatisticRequest{{bob.id}, "WeeklyPoints", 100}));
    ASSERT_TRUE(host.Call(AddStatisticMethod, FunctionUpdateStatisticRequest{{ann.id}, "WeeklyPoints", 25}));
    ASSERT_TRUE(host.Call(AddBattlePassExpirienceMethod, FunctionAddPassExpRequest{{{ann.id}, kPass, 0}, 40}));
    // Taken after the setup, so any difference later comes from the refused calls.
    const std::string before = cloud.Dump();

    // Fits a 32-bit int even when added to Ann's 25, so a refusal cannot be put down to overflow.
    constexpr int kForged = 2'000'000'000;
    const FunctionUpdateStatisticRequest mine{{}, "WeeklyPoints", kForged};
    const FunctionUpdateClanStatisticRequest ours{{}, clan, "ClanWeeklyPoints", kForged};
    // The forged calls run while this array is being initialized, in the order written. By the
    // time the loop starts all of them have been made, and it only inspects the errors they left.
    const struct {
        const char* what;
        std::optional<QuobError> error;
    } cases[] = {
        {"UpdateStatisticPoint", ann.Call(UpdateStatisticMethod, mine).error},
        {"AddStatisticPoint", ann.Call(AddStatisticMethod, mine).error},
        {"UpdateClanStatisticPoint", ann.Call(UpdateClanStatisticMethod, ours).error},
        {"AddClanStatisticPoint", ann.Call(AddClanStatisticMethod, ours).error},
        {"AddBattlePassExpirience",
         ann.Call(AddBattlePassExpirienceMethod, FunctionAddPassExpRequest{{{}, kPass, 0}, 100'000'000}).error},
        {"AddBattlePassExpirience to every pass",
         ann.Call(AddBattlePassExpirienceMethod, FunctionAddPassExpRequest{{{}, "", 0}, 100'000'000}).error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stops here when a call succeeded, since the next lines dereference the error.
        ASSERT_TRUE(c.error);
        EXPECT_EQ(c.error->FabCode, ServiceCode::NotAuthorized);
        EXPECT_EQ(c.error->QuobCode, ErrorCode::NOT_ENOUGH_RIGHTS);
    }
    // Compares the whole dump, so a partial write made before a refusal would show too.
    EXPECT_EQ(cloud.Dump(), before);
    const auto top = ann.Call(GetLeaderboardMethod, FunctionGetLeaderboardRequest{{}, "WeeklyPoints", {}, 10});
    ASSERT_EQ(top->Leaderboard.size(), 2u);
    EXPECT_EQ(top->Leaderboard[0].ProfileID, bob.id) << "the board is as it was";
    EXPECT_EQ(top->ProfileEntry->StatisticValue, 25);
    const auto clans =
        ann.Call(GetClanLeaderboardMethod, FunctionGetClanLeaderboardRequest{{}, clan, "ClanWeeklyPoints", {}, 10});
    // An absent entry, rather than one of value 0, shows that neither clan call created the
    // statistic.
    EXPECT_FALSE(clans->ClanEntry) << "the clan has no such statistic yet";
    // Still the operator's 40; either forged call would have added 100,000,000.
    EXPECT_EQ(PassExp(ann), 40);
}

/// The title with pools of three tasks, so that every draw holds the same ones, and one clan task of five points that
/// adds 100 "ClanExp" and pays each contributor 40 coins.
void FixedDraws(server::Features& features) {
    // Edits a copy of the pools, which takes effect only when it is handed back through Provide.
    auto pools = features.Get<TextMap<ProfilePeriodTasksData>>();
    for (const char* pool : {"daily", "pass_tasks"}) pools[pool].Tasks.resize(3);
    features.Provide(std::move(pools));
    OneClanTask(features);
}

/// Completes and collects every task that the player can, and starts each anew: an achievement of each kind, the
/// daily tasks, the pass's tasks (through the pass and through the daily tasks' own functions, which share the pool)
/// and the clan's task, which the player owns.
void CompleteAndReset(const TestPlayer& player, const std::string& clan) {
    // Each reward is collected before its reset. The pickup's result is not asserted, so a refusal
    // in a repeated cycle does not end the helper; whether anything was paid twice is judged later
    // from the holdings.
    for (const char* achievement : {"first_hello", "calendar_keeper"}) {
        player.Call(AddAchievementPointsMethod,
                    FunctionModifyAchievementPointsRequest{{}, achievement, 1000, ModifyMethod::ADD});
        player.Call(PickupAchievementRewardMethod, FunctionIDRequest{{}, achievement});
        ASSERT_TRUE(player.Call(ResetAchievementMethod, FunctionIDRequest{{}, achievement}));
    }
    for (const char* pool : {"daily", "pass_tasks"}) {
        // The reset comes first because it draws the tasks whose IDs the loop below needs.
        const auto drawn = player.Call(ResetProfileTasksMethod, FunctionProfileTasksRequest{{}, {}, pool});
        ASSERT_EQ(drawn->Tasks.size(), 3u);
        for (const QuobProfileTask& task : drawn->Tasks) {
            ASSERT_TRUE(player.Call(AddProfileTaskPointsMethod, FunctionModifyProfileTasksPointsRequest{
                                                                    {}, pool, task.ID, 1000, ModifyMethod::ADD, {}}));
            player.Call(PickupProfileTaskRewardMethod, FunctionProfileTasksRequest{{}, task.ID, pool});
        }
    }
    // The loop above has already given points to this pool's three tasks and collected them, so
    // this is a second try at the same tasks by another route within one cycle. Neither call in
    // the loop below is asserted for that reason.
    const auto passTasks = player.Call(GetBattlePassTasksMethod, FunctionBattlePassTasksRequest{{}, kPass});
    ASSERT_EQ(passTasks->Tasks.size(), 3u);
    for (const QuobProfileTask& task : passTasks->Tasks) {
        player.Call(AddBattlePassTaskPointsMethod, FunctionBattlePassAddTaskPointsRequest{{{}, kPass, task.ID}, 1000});
        player.Call(PickupBattlePassTaskRewardMethod, FunctionBattlePassTasksRequest{{}, kPass, task.ID});
    }
    // Five points are the whole of the clan task, so one call completes it and the reset can start
    // it anew.
    ASSERT_TRUE(player.Call(AddClanTaskPointsMethod,
                            FunctionModifyClanTasksPointsRequest{.ClanID = clan, .TaskID = "herd", .Points = 5}));
    ASSERT_TRUE(player.Call(ResetClanTasksMethod, FunctionClanTasksRequest{.ClanID = clan}));
}

/// What the player has: statistics, pass experience, coins, items, and the ledger's lines for them.
struct Holdings {
    int weekly = 0;
    int passExp = 0;
    int coins = 0;
    std::vector<std::string> ledger;  ///< What changed, by how much, and through which function.
    // Compares the ledger as well as the totals, so equal sums reached through different functions
    // still count as different.
    bool operator==(const Holdings&) const = default;
    // Lets a failed comparison print both holdings in readable form.
    friend std::ostream& operator<<(std::ostream& out, const Holdings& holdings) {
        return out << fmt::format("weekly {}, pass experience {}, coins {}, ledger [{}]", holdings.weekly,
                                  holdings.passExp, holdings.coins, fmt::join(holdings.ledger, "; "));
    }
};

Holdings HoldingsOf(TestCloud& cloud, const Shopper& player) {
    Holdings holdings{Weekly(player), PassExp(player), player.Coins()};
    cloud.service.Administer([&](server::Call& call) {
        // Sorting by content rather than by time makes two players comparable even if their
        // entries were written in another order. Repeated entries are kept: a reward paid twice
        // gives two equal lines and a longer list.
        for (const auto& [what, change, function] : call.db.All<std::string, int64_t, std::string>(
                 "SELECT coalesce(currency, item), change, function FROM ledger WHERE owner = ? ORDER BY 1, 2, 3",
                 player.id))
            holdings.ledger.push_back(fmt::format("{} {} {}", what, change, function));
    });
    return holdings;
}

TEST(ServerForgedWrites, TwentyResetsAndCompletionsDoAndPayWhatOneCompletionDoes) {
    TestCloud cloud(FixedDraws);
    const Shopper once = cloud.NewPlayer(), often = cloud.NewPlayer();
    const std::string onceClan = MakeClan(once, "Once Riders"), oftenClan = MakeClan(often, "Often Riders");

    CompleteAndReset(once, onceClan);
    for (int cycle = 0; cycle < 20; ++cycle) {
        SCOPED_TRACE(cycle);
        CompleteAndReset(often, oftenClan);
    }
    const Holdings one = HoldingsOf(cloud, once);
    EXPECT_EQ(HoldingsOf(cloud, often), one);
    // The lower bounds matter because the equality above would also hold if neither player had
    // been paid anything.
    EXPECT_GT(one.weekly, 25 + 10) << "the achievements' and the daily tasks' points";
    EXPECT_GT(one.passExp, 0) << "the pass's tasks' experience";
    // Twenty paid completions would have given 20 x 100 = 2000.
    EXPECT_EQ(ClanExp(often, oftenClan), 100);
    EXPECT_EQ(ClanExp(once, onceClan), 100);
    // Answers -1 for an achievement missing from the list, so that a wrong ID cannot pass for
    // progress of 0.
    const auto progress = [](const TestPlayer& player, std::string_view id) {
        const auto all = player.Call(GetProfileAchievementsMethod);
        for (const QuobTask& task : all->Tasks)
            if (task.ID == id) return task.CurrentStep();
        return -1;
    };
    // The fixed 3 matches the three tasks in each pool. Comparing the two players alone would not
    // notice if both were counted wrongly in the same way.
    for (const char* counted : {"task_regular", "season_friend"}) {
        SCOPED_TRACE(counted);
        EXPECT_EQ(progress(often, counted), 3) << "each task counts toward it once";
        EXPECT_EQ(progress(often, counted), progress(once, counted));
    }
    EXPECT_THAT(LedgerFaults(cloud.service), testing::IsEmpty());
}

}  // namespace
}  // namespace vq
