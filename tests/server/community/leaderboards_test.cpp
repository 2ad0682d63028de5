/*
 * Tests the server's leaderboards for players and clans by writing values in a test cloud and
 * comparing the rows, places and resets that come back. Each test builds its own TestCloud with an
 * operator and players, so no state passes between tests. Places count from zero, and of two equal
 * values the one reached first stands higher, so the order of the writes decides the expected
 * rows. Where a call must leave no trace, a dump of the cloud from before it is compared with one
 * from after.
 */
#include <gmock/gmock.h>

#include "protocol/accounts/levels.h"
#include "protocol/community/clans.h"
#include "protocol/community/friends.h"
#include "protocol/community/leaderboards.h"
#include "server/cloud/accounts/profile_actions.h"
#include "support/test_cloud.h"

namespace vq {
namespace {

using namespace ServerFunctions;
using namespace std::chrono_literals;

// The event settings in the statistic actions test spell this name again inside their JSON, so the
// two must change together.
constexpr const char* kWeekly = "WeeklyPoints";

/// A player's view of a board. Its values are the server's, so an operator (`host`) writes them.
struct Board {
    // A reference, so a Board must not outlive its player. It is usually written as a temporary
    // that ends with its statement.
    const TestPlayer& player;
    std::string statistic = kWeekly;

    // The caller and the owner of the value differ: host sends the request and player.id names
    // whose value grows. The amount is added to the present value, so 5 and then 2 give 7.
    Outcome<FunctionUpdateStatisticResult> Add(int amount, const TestPlayer& host) const {
        return host.Call(AddStatisticMethod, FunctionUpdateStatisticRequest{{player.id}, statistic, amount});
    }
    // Shared by the top, around and friends reads, which take the same request and differ only in
    // the method. The board's player is the caller; about names another profile to read around,
    // and when it is left out the answer concerns the caller. Without a version the current one is
    // read.
    Outcome<FunctionGetLeaderboardResult> Read(
        const ServerCall<FunctionGetLeaderboardRequest, FunctionGetLeaderboardResult>& call, int count,
        std::optional<int> version = {}, int start = 0, const std::string& about = {}) const {
        return player.Call(call, FunctionGetLeaderboardRequest{{about}, statistic, {}, count, version, start});
    }
    Outcome<FunctionGetLeaderboardResult> Top(int count, std::optional<int> version = {}) const {
        return Read(GetLeaderboardMethod, count, version);
    }
};

/// Who stands where, as "id:place:value".
std::vector<std::string> Rows(const FunctionGetLeaderboardResult& board) {
    // Keeps the order the server sent, so comparing two lists checks the order as well as the
    // contents.
    std::vector<std::string> rows;
    for (const auto& row : board.Leaderboard)
        rows.push_back(fmt::format("{}:{}:{}", row.ProfileID, row.StatisticPosition, row.StatisticValue));
    return rows;
}

// Has to build the same text as Rows, field for field, or comparisons between the two fail.
std::string Row(const TestPlayer& player, int place, int value) {
    return fmt::format("{}:{}:{}", player.id, place, value);
}

// The clock starts at noon, in the week that ends on Monday 9 March 2026 at 00:00 UTC. The test
// fills version 0, steps over that Monday, and checks that version 1 starts empty while version 0
// can still be read.
TEST(ServerLeaderboards, AWeeklyBoardStartsAVersionAtEachMondayAndKeepsThePastOne) {
    TestCloud cloud;  // A Wednesday.
    const TestPlayer host = cloud.NewOperator();
    const TestPlayer ann = cloud.NewPlayer(), bob = cloud.NewPlayer(), cid = cloud.NewPlayer(), dee = cloud.NewPlayer();
    ASSERT_TRUE(Board{ann}.Add(5, host));
    ASSERT_TRUE(Board{bob}.Add(7, host));
    ASSERT_TRUE(Board{cid}.Add(5, host));
    // The new sum of 7 lifts ann past cid's 5 but only level with bob, and the later arrival
    // stands lower.
    const auto added = Board{ann}.Add(2, host);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->StatisticValue, 7);
    EXPECT_EQ(added->StatisticPosition, 1) << "bob reached 7 first";

    const auto before = Board{dee}.Top(10);
    EXPECT_EQ(before->Version, 0);
    EXPECT_EQ(Rows(*before), (std::vector{Row(bob, 0, 7), Row(ann, 1, 7), Row(cid, 2, 5)}));
    EXPECT_EQ(before->NextReset, ParseDate("2026-03-09T00:00:00Z"));
    EXPECT_FALSE(before->ProfileEntry) << "dee has no value";

    // A page of one row has no room for cid, yet ProfileEntry still comes, with the place on the
    // whole board and not one within the page.
    const auto page = Board{cid}.Top(1);
    EXPECT_EQ(Rows(*page), std::vector{Row(bob, 0, 7)});
    ASSERT_TRUE(page->ProfileEntry);
    EXPECT_EQ(page->ProfileEntry->StatisticPosition, 2) << "the own row, with its real place";

    // Wednesday 12:00 plus four days is Sunday 12:00, and 11 h 59 min more makes 23:59. The last
    // minute must still show version 0, and the next one version 1.
    cloud.clock.Advance(4 * 24h + 11h + 59min);  // Sunday, 23:59.
    EXPECT_EQ(Board{dee}.Top(10)->Version, 0);
    cloud.clock.Advance(1min);
    const auto after = Board{dee}.Top(10);
    EXPECT_EQ(after->Version, 1);
    EXPECT_THAT(after->Leaderboard, testing::IsEmpty());
    EXPECT_EQ(after->NextReset, ParseDate("2026-03-16T00:00:00Z"));
    ASSERT_TRUE(Board{dee}.Add(1, host));
    EXPECT_EQ(Rows(*Board{dee}.Top(10)), std::vector{Row(dee, 0, 1)});

    // Asks for version 0 by number after version 1 has got a value of its own, so a mix of the two
    // would show in the rows.
    const auto past = Board{dee}.Top(10, 0);
    EXPECT_EQ(past->Version, 0);
    EXPECT_EQ(Rows(*past), Rows(*before)) << "as it stood at its end";
    // Had last week's 7 carried over, this would give 8.
    EXPECT_EQ(Board{ann}.Add(1, host)->StatisticValue, 1) << "a new version starts from nothing";
}

TEST(ServerLeaderboards, AroundAndFriendsPlaceTheNamedPlayerAmongOthers) {
    TestCloud cloud;
    const TestPlayer host = cloud.NewOperator();
    // Nine riders get 100, 90 and so on down to 20, which lets a place serve as an index into
    // riders in the around cases.
    std::vector<TestPlayer> riders;
    for (int i = 0; i < 9; ++i) {
        riders.push_back(cloud.NewPlayer());
        ASSERT_TRUE(Board{riders.back()}.Add(100 - i * 10, host));  // Rider i stands in place i.
    }
    // Rider 0 makes the calls, while the answer must centre on the rider named in the request. An
    // answer built around the caller would fail for riders 4 and 8.
    const TestPlayer& stranger = riders[0];
    // The named rider stands in the middle, and with an even count the extra row goes below: count
    // 4 around place 4 gives 3 to 6. At either end the window slides to stay full, so place 8 with
    // count 3 gives 6 to 8. A count above nine returns the whole board.
    const struct {
        int rider, count;
        std::vector<int> places;
    } cases[] = {
        {4, 3, {3, 4, 5}},
        {4, 4, {3, 4, 5, 6}},
        {0, 3, {0, 1, 2}},
        {8, 3, {6, 7, 8}},
        {4, 20, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("rider {} count {}", c.rider, c.count));
        const auto around = Board{stranger}.Read(GetLeaderboardAroundProfileMethod, c.count, {}, 0, riders[c.rider].id);
        std::vector<int> places;
        for (const auto& row : around->Leaderboard) {
            places.push_back(row.StatisticPosition);
            EXPECT_EQ(row.ProfileID, riders[row.StatisticPosition].id);
        }
        EXPECT_EQ(places, c.places);
        EXPECT_EQ(around->ProfileEntry->ProfileID, riders[c.rider].id);
    }

    ASSERT_TRUE(cloud.NewOperator().Call(ForceAddFriendMethod, FunctionFriendsRequest{{riders[6].id}, riders[2].id}));
    ASSERT_TRUE(cloud.NewOperator().Call(ForceAddFriendMethod, FunctionFriendsRequest{{riders[6].id}, riders[8].id}));
    // The friends board holds the caller and the friends and counts places afresh among them.
    // Rider 6 has 100 - 60 = 40 and stands in place 1 here, though in place 6 on the full board.
    const auto friends = Board{riders[6]}.Read(GetFriendsLeaderboardMethod, 10);
    EXPECT_EQ(Rows(*friends), (std::vector{Row(riders[2], 0, 80), Row(riders[6], 1, 40), Row(riders[8], 2, 20)}));
    EXPECT_EQ(friends->ProfileEntry->StatisticPosition, 1);
}

// A player with no value still gets a row in an around read, at UnplacedPosition with value 0.
// That row exists in the answer alone, so the dump and the top rows must be the same before and
// after.
TEST(ServerLeaderboards, AnAroundReadOfOneWithoutAValueEndsWithItsRowAndWritesNothing) {
    TestCloud cloud;
    const TestPlayer host = cloud.NewOperator();
    std::vector<TestPlayer> riders;
    for (int i = 0; i < 5; ++i) {
        riders.push_back(cloud.NewPlayer());
        ASSERT_TRUE(Board{riders.back()}.Add(50 - i * 10, host));  // Rider i stands in place i.
    }
    const TestPlayer newcomer = cloud.NewPlayer();
    const std::string before = cloud.Dump();
    const std::vector<std::string> top = Rows(*Board{newcomer}.Top(10));

    // The count of 3 includes the newcomer's own row, which leaves two for the last riders: 50 -
    // 30 = 20 and 50 - 40 = 10.
    const auto around = Board{newcomer}.Read(GetLeaderboardAroundProfileMethod, 3);
    EXPECT_EQ(Rows(*around),
              (std::vector{Row(riders[3], 3, 20), Row(riders[4], 4, 10), Row(newcomer, UnplacedPosition, 0)}))
        << "the end of the board, then the newcomer";
    ASSERT_TRUE(around->ProfileEntry);
    EXPECT_EQ(around->ProfileEntry->ProfileID, newcomer.id);
    EXPECT_EQ(around->ProfileEntry->StatisticPosition, UnplacedPosition);
    // With a count of one, the newcomer's row is the one that stays and no placed rider is shown.
    EXPECT_EQ(Rows(*Board{newcomer}.Read(GetLeaderboardAroundProfileMethod, 1)),
              std::vector{Row(newcomer, UnplacedPosition, 0)});
    EXPECT_EQ(Rows(*Board{newcomer}.Top(10)), top);
    EXPECT_EQ(cloud.Dump(), before) << "nothing is written for the newcomer";

    // A clan without a value: two clans have this week's points, the third none.
    const auto make = [&](const TestPlayer& who, const std::string& name) {
        return who.Call(CreateClanMethod, FunctionCreateClanRequest{.DisplayName = name})->ClanID;
    };
    const std::string first = make(riders[0], "Sky Riders"), second = make(riders[1], "Swift Hooves"),
                      third = make(newcomer, "Late Comers");
    for (const auto& [clan, points] : {std::pair{first, 30}, std::pair{second, 20}})
        ASSERT_TRUE(host.Call(AddClanStatisticMethod,
                              FunctionUpdateClanStatisticRequest{{}, clan, "ClanWeeklyPoints", points}));
    const auto clans = [&](const ServerCall<FunctionGetClanLeaderboardRequest, FunctionGetClanLeaderboardResult>& call,
                           const std::string& clan) {
        return newcomer.Call(call, FunctionGetClanLeaderboardRequest{{}, clan, "ClanWeeklyPoints", {}, 10});
    };
    // Shows names instead of ids, so the expected rows can be written out as plain text.
    const auto shown = [](const FunctionGetClanLeaderboardResult& board) {
        std::vector<std::string> rows;
        for (const auto& row : board.Leaderboard)
            rows.push_back(fmt::format("{}:{}:{}", row.DisplayName, row.StatisticPosition, row.StatisticValue));
        return rows;
    };
    // Creating the clans and giving them points has changed the cloud since the first dump, so a
    // new one is needed here.
    const std::string clansBefore = cloud.Dump();
    const std::vector<std::string> topClans = shown(*clans(GetClanLeaderboardMethod, third));
    EXPECT_EQ(topClans, (std::vector<std::string>{"Sky Riders:0:30", "Swift Hooves:1:20"}));
    const auto ours = clans(GetLeaderboardAroundClanMethod, third);
    EXPECT_EQ(shown(*ours), (std::vector<std::string>{"Sky Riders:0:30", "Swift Hooves:1:20", "Late Comers:-1:0"}));
    ASSERT_TRUE(ours->ClanEntry);
    EXPECT_EQ(ours->ClanEntry->ClanID, third);
    EXPECT_EQ(shown(*clans(GetClanLeaderboardMethod, third)), topClans);
    EXPECT_EQ(cloud.Dump(), clansBefore) << "nothing is written for the clan";
    // An id that belongs to no clan is not refused. The answer holds the ranked rows and no
    // ClanEntry, unlike the one for a real clan without a value.
    const auto gone = clans(GetLeaderboardAroundClanMethod, "0123456789abcdef");
    EXPECT_EQ(shown(*gone), topClans) << "a clan that is no more has no row";
    EXPECT_FALSE(gone->ClanEntry);
}

TEST(ServerLeaderboards, PlacesAreCountedRightAcrossTheWholeRangeOfValues) {
    TestCloud cloud;
    const TestPlayer host = cloud.NewOperator();
    // Far apart and close together, below zero and at the ends of the range, and written out of order.
    const std::vector<int> values = {70'000, -5, 64, 63, 0, INT32_MAX, 1'000'000, 4096, INT32_MIN, 65, 4095, 64};
    std::vector<TestPlayer> riders;
    for (const int value : values) {
        riders.push_back(cloud.NewPlayer());
        ASSERT_TRUE(
            host.Call(UpdateStatisticMethod, FunctionUpdateStatisticRequest{{riders.back().id}, kWeekly, value}));
    }
    for (size_t i = 0; i < values.size(); ++i) {
        int above = 0;
        // Counts by brute force who stands above: a greater value, or an equal one written
        // earlier. For the first 64, at index 2, six values are greater, giving place 6; the
        // second, at index 11, also has the first above it, giving 7.
        for (size_t j = 0; j < values.size(); ++j) above += values[j] > values[i] || (values[j] == values[i] && j < i);
        SCOPED_TRACE(values[i]);
        EXPECT_EQ(Board{riders[i]}.Top(1)->ProfileEntry->StatisticPosition, above);
    }
    // Rider 0 falls from 70,000, place 2, to -10. Ten of the other eleven values are larger, so
    // the place is 10, and -5 rises from 10 to 9.
    ASSERT_TRUE(host.Call(UpdateStatisticMethod, FunctionUpdateStatisticRequest{{riders[0].id}, kWeekly, -10}));
    EXPECT_EQ(Board{riders[0]}.Top(1)->ProfileEntry->StatisticPosition, 10) << "moved down, above only INT32_MIN";
    EXPECT_EQ(Board{riders[1]}.Top(1)->ProfileEntry->StatisticPosition, 9) << "-5 now stands above it";
}

TEST(ServerLeaderboards, TheExperienceBoardFollowsTheProfileAndRowsCarryWhatIsAsked) {
    TestCloud cloud;
    const TestPlayer ann = cloud.NewPlayer(), bob = cloud.NewPlayer();
    // No statistic is written here: bob is given experience and the board shows it. Ann is given
    // none and still has a row, unlike on the weekly board, where no value means no entry.
    ASSERT_TRUE(cloud.NewOperator().Call(AddExperienceToPlayerMethod, FunctionAddExpRequest{{bob.id}, 30}));
    const Board board{ann, std::string(PlayerExpStatistic)};
    // Calls directly, since Board::Read sends no choice of what to load. Avatar and online status
    // are asked for and must be present; the level is not asked for and must be absent.
    const auto top =
        ann.Call(GetLeaderboardMethod,
                 FunctionGetLeaderboardRequest{{}, board.statistic, {.LoadAvatar = true, .LoadOnlineStatus = true}, 2});
    ASSERT_EQ(top->Leaderboard.size(), 2u);
    EXPECT_EQ(top->Leaderboard[0].ProfileID, bob.id);
    EXPECT_GT(top->Leaderboard[0].StatisticValue, 0);
    EXPECT_EQ(top->Leaderboard[1].ProfileID, ann.id) << "a new player stands on it with nothing";
    EXPECT_TRUE(top->Leaderboard[0].Avatar && top->Leaderboard[0].OnlineStatus);
    EXPECT_FALSE(top->Leaderboard[0].Level);
    EXPECT_FALSE(top->NextReset) << "it never resets";
}

TEST(ServerLeaderboards, TheStatisticActionsAddSetAndTurnAValueIntoExperience) {
    TestCloud cloud;
    const TestPlayer host = cloud.NewOperator();
    const TestPlayer ann = cloud.NewPlayer();
    // Wraps a single event in a container and runs it on ann inside the service, so the actions
    // are tested without a request from a player.
    const auto run = [&](ProfileEventType kind, const std::string& settings) {
        cloud.service.Administer([&](server::Call& call) {
            ProfileEventContainer actions;
            actions.AddEvent({kind, settings});
            server::RunProfileActions(call, ann.id, actions);
        });
    };
    const auto experience = [&] { return ann.Call(GetProfileExperienceMethod)->CurrentExp; };
    const int before = experience();
    // Adding sums, 4 + 3 = 7, while the update further down replaces, so it leaves 12 and not 19.
    run(ProfileEventType::ADD_STATISTIC_VALUE, R"({"StatisticName": "WeeklyPoints", "StatisticValue": 4})");
    run(ProfileEventType::ADD_STATISTIC_VALUE, R"({"StatisticName": "WeeklyPoints", "StatisticValue": 3})");
    EXPECT_EQ(Board{ann}.Top(1)->ProfileEntry->StatisticValue, 7);
    run(ProfileEventType::UPDATE_STATISTIC_VALUE, R"({"StatisticName": "WeeklyPoints", "StatisticValue": 12})");
    EXPECT_EQ(Board{ann}.Top(1)->ProfileEntry->StatisticValue, 12);
    // Moves the whole value into experience one for one, so 12 points become 12 experience. The
    // entry stays at 0, whereas the reset at the end of the test removes it.
    run(ProfileEventType::CONVERT_STATISTIC_TO_EXP, R"({"StatisticName": "WeeklyPoints"})");
    EXPECT_EQ(Board{ann}.Top(1)->ProfileEntry->StatisticValue, 0);
    EXPECT_EQ(experience(), before + 12);

    // The value is 0 after the conversion, so the first add reaches INT32_MAX exactly and the
    // second has to stop there instead of wrapping round.
    ASSERT_TRUE(Board{ann}.Add(INT32_MAX, host));
    EXPECT_EQ(Board{ann}.Add(INT32_MAX, host)->StatisticValue, INT32_MAX) << "no overflow";
    ASSERT_TRUE(ann.Call(ResetProfileStatisticsMethod));
    EXPECT_FALSE(Board{ann}.Top(1)->ProfileEntry);
}

TEST(ServerLeaderboards, HostileCallsChangeNothing) {
    TestCloud cloud;
    const TestPlayer host = cloud.NewOperator();
    const TestPlayer ann = cloud.NewPlayer(), bob = cloud.NewPlayer();
    ASSERT_TRUE(Board{ann}.Add(3, host));
    const std::string before = cloud.Dump();
    // The operator sends these writes, so a refusal is about the statistic and not about rights.
    const auto write = [&](const std::string& statistic) {
        return host.Call(UpdateStatisticMethod, FunctionUpdateStatisticRequest{{ann.id}, statistic, 1000}).Rule();
    };
    // The calls run while this table is being filled; the loop only compares their results. The
    // current version is 0, so 1 lies ahead and -1 before the first.
    const struct {
        const char* what;
        std::optional<ErrorCode> rule;
    } cases[] = {
        {"the experience", write("PlayerExp")},
        {"an unknown statistic", write("NoSuchThing")},
        {"a clan's statistic", write("ClanExp")},
        {"a version never reached", Board{ann}.Top(10, 1).Rule()},
        {"a version before the first", Board{ann}.Top(10, -1).Rule()},
        {"an unknown board", Board{ann, "NoSuchThing"}.Top(10).Rule()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.rule, ErrorCode::INVALID_INPUT);
    }
    EXPECT_NE(ann.Call(UpdateStatisticMethod, FunctionUpdateStatisticRequest{{bob.id}, kWeekly, 1000}).Code(),
              ServiceCode::None)
        << "another player's value";
    EXPECT_EQ(cloud.Dump(), before);

    // Counts and starts out of range are adjusted, not refused. Ann's is the only value on the
    // board, so each of these reads gives one row.
    EXPECT_EQ(Board{bob}.Top(1'000'000)->Leaderboard.size(), 1u) << "clamped, and answered";
    EXPECT_EQ(Board{bob}.Top(0)->Leaderboard.size(), 1u) << "at least one row";
    EXPECT_EQ(Board{bob}.Read(GetLeaderboardMethod, 5, {}, -7)->Leaderboard.size(), 1u) << "from the top";
}

TEST(ServerLeaderboards, ClansRankByTheirExperienceAndOnlyOperatorsWriteTheirStatistics) {
    TestCloud cloud;
    const TestPlayer owner = cloud.NewPlayer(), member = cloud.NewPlayer(), stranger = cloud.NewPlayer();
    const auto make = [&](const TestPlayer& who, const std::string& name) {
        return who.Call(CreateClanMethod, FunctionCreateClanRequest{.DisplayName = name})->ClanID;
    };
    const std::string riders = make(owner, "Sky Riders"), hooves = make(stranger, "Swift Hooves");
    ASSERT_EQ(member.Call(JoinToClanMethod, FunctionClanRequest{.ClanID = riders}).Rule(), std::nullopt);
    const TestPlayer host = cloud.NewOperator();
    // The clan made second gets the larger amount, so the expected order cannot come from the
    // order of creation.
    ASSERT_TRUE(host.Call(AddExperienceToClanMethod, FunctionAddClanExpRequest{{}, hooves, 500}));
    ASSERT_TRUE(host.Call(AddExperienceToClanMethod, FunctionAddClanExpRequest{{}, riders, 200}));

    const auto board = [&](const ServerCall<FunctionGetClanLeaderboardRequest, FunctionGetClanLeaderboardResult>& call,
                           const std::string& clan, const std::string& statistic = "ClanExp") {
        return member.Call(call, FunctionGetClanLeaderboardRequest{{}, clan, statistic, {.LoadAvatar = true}, 10});
    };
    const auto top = board(GetClanLeaderboardMethod, riders);
    ASSERT_EQ(top->Leaderboard.size(), 2u);
    EXPECT_EQ(top->Leaderboard[0].ClanID, hooves);
    EXPECT_EQ(top->Leaderboard[0].DisplayName, "Swift Hooves");
    EXPECT_GT(top->Leaderboard[0].StatisticValue, top->Leaderboard[1].StatisticValue);
    EXPECT_EQ(top->ClanEntry->ClanID, riders);
    EXPECT_EQ(top->ClanEntry->StatisticPosition, 1);
    EXPECT_FALSE(top->NextReset);
    EXPECT_EQ(board(GetLeaderboardAroundClanMethod, riders)->Leaderboard.size(), 2u);
    EXPECT_FALSE(board(GetClanLeaderboardMethod, "")->ClanEntry) << "a player without a clan";

    const auto write = [&](const TestPlayer& who, const std::string& clan, const std::string& statistic) {
        return who.Call(AddClanStatisticMethod, FunctionUpdateClanStatisticRequest{{}, clan, statistic, 30});
    };
    // The first points on this board put riders in place 0, although the clan is second by
    // experience: the two statistics rank apart.
    const auto added = write(host, riders, "ClanWeeklyPoints");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->StatisticValue, 30);
    EXPECT_EQ(added->StatisticPosition, 0);
    EXPECT_TRUE(board(GetClanLeaderboardMethod, riders, "ClanWeeklyPoints")->NextReset);

    const std::string before = cloud.Dump();
    EXPECT_EQ(write(owner, riders, "ClanWeeklyPoints").Rule(), ErrorCode::NOT_ENOUGH_RIGHTS) << "even the owner";
    // The host may write clan statistics, so the refusals from here on are about the request: the
    // clan, or a statistic that cannot be written for one.
    EXPECT_EQ(write(host, "no_such_clan", "ClanWeeklyPoints").Rule(), ErrorCode::CLAN_NOT_FOUND);
    EXPECT_EQ(write(host, riders, "ClanExp").Rule(), ErrorCode::INVALID_INPUT) << "the server keeps it";
    EXPECT_EQ(write(host, riders, "WeeklyPoints").Rule(), ErrorCode::INVALID_INPUT) << "a players' statistic";
    // Reading is held to the same rule as writing: a players' statistic has no clan board.
    EXPECT_EQ(board(GetClanLeaderboardMethod, riders, "WeeklyPoints").Rule(), ErrorCode::INVALID_INPUT);
    EXPECT_EQ(cloud.Dump(), before);
}

}  // namespace
}  // namespace vq
