/*
 * Fills the leaderboards through server calls, opens their window from the lobby and checks each
 * tab it visits against the screen. The first test goes through experience, weekly points and
 * clans for a player without a clan. The second creates a clan first and looks for it on the "Our
 * clan" tab. Both put their data in before opening the window, so the boards have it when they
 * load.
 */
#include <fmt/ranges.h>

#include "game/accounts/profile/quob_profile_module.h"
#include "game/community/clans/quob_clan_module.h"
#include "game/community/leaderboards/leaderboard_window.h"
#include "protocol/accounts/account.h"
#include "protocol/accounts/levels.h"
#include "protocol/community/leaderboards.h"
#include "support/online_game.h"

namespace vq {
namespace {

using namespace ServerFunctions;

// A player can set their own name, but experience and points are given by an operator acting on
// the rider's id. An amount of 0 skips the call, leaving the rider with what a new account has.
TestPlayer Rider(OnlineGame& game, const std::string& name, int experience, int weekly) {
    const TestPlayer rider = game.NewPlayer();
    EXPECT_TRUE(rider.Call(UpdateProfileDisplayNameMethod, FunctionUpdateDisplayNameRequest{{}, name}));
    if (experience > 0) {
        EXPECT_TRUE(
            game.NewOperator().Call(AddExperienceToPlayerMethod, FunctionAddExpRequest{{rider.id}, experience}));
    }
    if (weekly > 0) {
        EXPECT_TRUE(game.NewOperator().Call(AddStatisticMethod,
                                            FunctionUpdateStatisticRequest{{rider.id}, "WeeklyPoints", weekly}));
    }
    return rider;
}

/// The rows of the list on screen, as their name and value.
std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (LeaderboardUser* row : FindComponents<LeaderboardUser>()) {
        // Hidden rows are left out, so the result holds only the open tab's entries, such as
        // "Clover Dawn 650".
        if (row->Object().IsActive()) rows.push_back(row->DisplayName->PlainText() + " " + row->Value->PlainText());
    }
    return rows;
}

TEST(LeaderboardsWindow, TheTabsShowTheBoardsWithMedalsTheOwnRowAndTheWeeksCountdown) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    // The two amounts rank the riders differently: Aster leads by experience with 9000, Clover by
    // the week with 600. A tab that showed the wrong board would fail the check of its first row.
    Rider(game, "Aster Galeheart", 9000, 400);
    Rider(game, "Bramble Swift", 6000, 250);
    Rider(game, "Clover Dawn", 5000, 600);
    Rider(game, "Dune Whisper", 4000, 100);
    // With 90 points the player ranks below all four riders, so the own row is not simply the
    // first one.
    ASSERT_TRUE(game.NewOperator().Call(AddStatisticMethod,
                                        FunctionUpdateStatisticRequest{{game.Self().id}, "WeeklyPoints", 90}));

    game.Submit("Icons/Leaderboards");
    EXPECT_TRUE(game.Sees("Top riders") && game.Sees("This week") && game.Sees("Friends"));
    EXPECT_TRUE(game.Sees("Version : 0"));
    const LeaderboardWindow& window = *FindComponents<LeaderboardWindow>().front();
    EXPECT_FALSE(window.TimerContainer->IsActive()) << "experience never resets";
    const std::vector<std::string> top = Rows();
    ASSERT_GE(top.size(), 5u);
    // Only the name is compared, the first 15 characters, so the experience value after it may
    // vary.
    EXPECT_EQ(top[0].substr(0, 15), "Aster Galeheart");
    EXPECT_TRUE(game.Sees("4") && game.Sees("5")) << "numbers below the medals";
    game.Snap("leaderboards_top");

    game.Submit("This week");
    // This board does reset, so the timer appears. From Wednesday noon to the start of Monday are
    // 4 days and 12 hours; one second less is accepted too, as the clock may have moved on.
    EXPECT_TRUE(window.TimerContainer->IsActive());
    // The game starts on a Wednesday at noon: the week ends on Monday.
    EXPECT_TRUE(game.Sees("End in 4 Days 12:00:00") || game.Sees("End in 4 Days 11:59:59"));
    const std::vector<std::string> week = Rows();
    ASSERT_GE(week.size(), 4u);
    EXPECT_EQ(week[0], "Clover Dawn 650") << "ranked by this week's points, with High Flyer's 50 for level 10";
    const std::string self = QuobModule::Get<QuobProfileModule>().DisplayName();
    // A pointer, because the own row may not be found; the assertion below stops the test before
    // it would be used.
    const LeaderboardUser* own = nullptr;
    for (LeaderboardUser* row : FindComponents<LeaderboardUser>()) {
        if (row->DisplayName->PlainText() == self) own = row;
    }
    ASSERT_NE(own, nullptr) << "around the player";
    EXPECT_EQ(own->Background->GetColor(), own->ActiveColor);
    // GetText keeps the markup that PlainText leaves out, so the bold tags can be checked.
    EXPECT_EQ(own->Value->GetText(), "<b>90</b>") << "bold";
    game.Snap("leaderboards_week");

    game.Submit("Top clans");
    std::vector<std::string> clans;
    for (LeaderboardClan* row : FindComponents<LeaderboardClan>()) clans.push_back(row->DisplayName->PlainText());
    EXPECT_FALSE(clans.empty()) << "the demo clans";
    EXPECT_FALSE(window.TimerContainer->IsActive());
    game.Snap("leaderboards_clans");
    game.Submit("Our clan");
    std::vector<std::string> ours;
    for (LeaderboardClan* row : FindComponents<LeaderboardClan>()) ours.push_back(row->DisplayName->PlainText());
    // Without a clan there is no row to add, so both tabs must list the same clans in the same
    // order.
    EXPECT_EQ(ours, clans) << "the top clans, for a player without a clan";
}

TEST(LeaderboardsWindow, OurClanShowsANewClanAfterTheOthersWithNoPlace) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    IClan& clan = QuobModule::Get<IClan>();
    // Await hands a callback to CreateClan and returns the result passed to it, so the clan exists
    // before the window opens.
    ASSERT_TRUE(game.Await<QuobCreateClanResult>([&](auto done) {
                        clan.CreateClan({.DisplayName = "Skyriders", .Description = "New to the boards"}, done);
                    })
                    .IsSuccess);

    game.Submit("Icons/Leaderboards");
    game.Submit("Our clan");
    std::vector<LeaderboardClan*> rows;
    for (LeaderboardClan* row : FindComponents<LeaderboardClan>())
        if (row->Object().IsActive()) rows.push_back(row);
    ASSERT_GE(rows.size(), 2u) << "the demo clans, then ours";
    // The new clan has no points yet, so it is expected in the last active row, with a value of 0,
    // the highlight colour and an empty place.
    const LeaderboardClan& ours = *rows.back();
    EXPECT_EQ(ours.DisplayName->PlainText(), "Skyriders");
    EXPECT_EQ(ours.Value->GetText(), "<b>0</b>");
    EXPECT_EQ(ours.Background->GetColor(), ours.ActiveColor);
    EXPECT_EQ(ours.Place->PlaceText->PlainText(), "") << "no place";
    // Comparing both conditions for each row proves that the last row carries the name and that no
    // other row repeats it.
    for (const LeaderboardClan* row : rows) EXPECT_EQ(row == &ours, row->DisplayName->PlainText() == "Skyriders");
    EXPECT_FALSE(game.Sees("Error"));
    game.Snap("leaderboards_our_clan");
}

}  // namespace
}  // namespace vq
