/*
 * Plays the lobby's matchmaking windows as a rider would: choosing a queue, waiting, cancelling,
 * leaving and being matched. The first five tests run a single game and, where they need other
 * riders, put their tickets on the server with TestPlayer calls. The last one forks, so that two
 * whole games meet through one server process and keep in step by signals left in a shared folder.
 * Two tests look for a forgotten ticket from outside, by queuing a new rider and reading whether
 * the server matched it.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "app/quick_sign_in.h"
#include "engine/content/scenes.h"
#include "engine/ui/rect_transform.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/community/matchmaking/matchmaking_windows.h"
#include "protocol/accounts/account.h"
#include "protocol/constants.h"
#include "support/online_game.h"
#include "support/server_process.h"
#include "support/two_processes.h"

namespace vq {
namespace {

using namespace std::chrono_literals;

/// Presses the Ride button of the queue with that name.
void Choose(OnlineGame& game, const std::string& queue) {
    // Rows are matched by the text they show, so `queue` is the displayed name, such as "Two by
    // two". ASSERT_NE and FAIL return from this helper alone; the calling test carries on after
    // them.
    for (MatchmakingQueue* row : FindComponents<MatchmakingQueue>()) {
        if (row->NameLabel->PlainText() != queue) continue;
        SceneObject* ride = row->Object().FindDescendant("Ride");
        ASSERT_NE(ride, nullptr);
        game.ClickAt(RectTransform::Of(*ride).ScreenArea().Center());
        game.Settle();
        game.Step(3);
        // The second round settles whatever the frames of the first one set going.
        game.Settle();
        game.Step(3);
        return;
    }
    FAIL() << "no queue " << queue;
}

// Both texts are needed: a found duel must not pass for a search that still runs.
bool Waits(Game& game) {
    return game.Sees("Looking for riders") && !game.Sees("Duel!");
}

/// The names on the duel's two cards.
std::vector<std::string> DuelNames() {
    // Names keep the order of PlayersPreview, which the tests compare as it is. Without a preview
    // the list is empty, so callers check its size before they index it.
    std::vector<std::string> names;
    for (DuelPreview* preview : FindComponents<DuelPreview>()) {
        for (MatchmakingPreviewPlayer* card : preview->PlayersPreview) names.push_back(card->DisplayName->PlainText());
    }
    return names;
}

/// The status of another rider's new duel ticket: matched at once while the player's own still waits.
std::string NewTicketStatus(OnlineGame& game) {
    // The new rider's ticket may stay behind in the Duel queue, so a second call in the same test
    // could be matched with the first one's.
    const TestPlayer bob = game.NewPlayer();
    const EntityKey entity{bob.id, std::string(QuobConstants::EntityPlayerType)};
    const auto ticket = bob.Call(ServiceCalls::CreateMatchmakingTicket,
                                 CreateMatchmakingTicketRequest{{entity, {"{}"}}, 120, std::nullopt, "Duel"});
    return bob.Call(ServiceCalls::GetMatchmakingTicket, GetMatchmakingTicketRequest{ticket->TicketId, "Duel"})->Status;
}

TEST(MatchmakingWindows, TheQueuesShowTheirKindAndALoneTicketGivesUpBackToThem) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    game.Submit("Icons/Matchmaking");
    EXPECT_TRUE(game.Sees("Duel") && game.Sees("Four riders") && game.Sees("Two by two"));
    EXPECT_TRUE(game.Sees("Single") && game.Sees("Team"));
    game.Snap("matchmaking_queues");

    Choose(game, "Duel");
    EXPECT_TRUE(Waits(game));
    game.Snap("matchmaking_wait");
    game.Play(7);
    EXPECT_TRUE(Waits(game)) << "still waiting after a poll";
    // The clock jumps instead of being played through; the 7 seconds after it give the window a
    // poll in which to learn that the ticket has run out.
    game.GetClock().Advance(120s);
    game.Play(7);
    EXPECT_FALSE(game.Sees("Looking for riders")) << "given up";
    EXPECT_TRUE(game.Sees("Four riders")) << "back at the queues";
    // The module is asked as well, because the windows could be back at the queues while the
    // search went on behind them.
    EXPECT_EQ(QuobModule::Get<IMatchmaking>().Status(), MatchmakingStatus::None);
}

TEST(MatchmakingWindows, ADuelWithAnotherRiderShowsBothAndCancellingGoesBack) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    const TestPlayer bob = game.NewPlayer();
    ASSERT_TRUE(bob.Call(ServerFunctions::UpdateProfileDisplayNameMethod,
                         FunctionUpdateDisplayNameRequest{{}, "Bravo Brightmane"}));
    game.Submit("Icons/Matchmaking");
    Choose(game, "Duel");
    // Cancelled before bob queues. If this ticket stayed on the server, bob's would be matched
    // with it and the second search below would not find him.
    game.Submit("Cancel");
    EXPECT_FALSE(game.Sees("Looking for riders"));
    EXPECT_TRUE(game.Sees("Four riders")) << "back at the queues";

    const EntityKey entity{bob.id, std::string(QuobConstants::EntityPlayerType)};
    // Made before the player chooses again, so bob's ticket is the older one and his name is
    // expected on the first card.
    ASSERT_TRUE(bob.Call(ServiceCalls::CreateMatchmakingTicket,
                         CreateMatchmakingTicketRequest{{entity, {"{}"}}, 120, std::nullopt, "Duel"}));
    Choose(game, "Duel");
    // Cards can be there before their names are filled in, hence the wait for a second name that
    // is not empty. The size is tested first, so that index 1 is not read from a shorter list.
    ASSERT_TRUE(game.PlayUntil([] { return DuelNames().size() == 2 && !DuelNames()[1].empty(); }, 13))
        << "within two polls";
    game.Settle();
    game.Step(2);
    const std::string self = QuobModule::Get<QuobProfileModule>().DisplayName();
    EXPECT_EQ(DuelNames(), (std::vector<std::string>{"Bravo Brightmane", self})) << "the older ticket first";
    EXPECT_FALSE(game.Sees("Looking for riders"));
    game.Snap("matchmaking_duel");
    game.Submit("Let's ride");
    EXPECT_FALSE(game.Sees("Duel!"));
}

TEST(MatchmakingWindows, ASearchWhoseWindowClosesBeforeItsTicketIsReadIsCalledOff) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    game.Submit("Icons/Matchmaking");
    // Clicks Ride itself, because Choose would settle the game and let the ticket arrive before
    // Escape is pressed.
    for (MatchmakingQueue* row : FindComponents<MatchmakingQueue>()) {
        if (row->NameLabel->PlainText() == "Duel")
            game.ClickAt(RectTransform::Of(*row->Object().FindDescendant("Ride")).ScreenArea().Center());
    }
    // Away at once, while the ticket is being made.
    game.Press(Key::Escape);
    EXPECT_FALSE(game.Sees("Four riders"));
    // Lets the late answer with the ticket reach a game whose window is gone, then gives the
    // cancelling a poll's time to reach the server.
    game.Settle();
    game.Play(7);
    game.Settle();
    const IMatchmaking& matchmaking = QuobModule::Get<IMatchmaking>();
    EXPECT_EQ(matchmaking.Status(), MatchmakingStatus::None);
    EXPECT_TRUE(matchmaking.ActiveTicketID().empty()) << "nobody watches it";
    EXPECT_FALSE(game.Sees("Looking for riders"));

    // Had the ticket been left waiting, another rider's would be matched with it.
    EXPECT_EQ(NewTicketStatus(game), TicketStatus::WaitingForMatch);
}

TEST(MatchmakingWindows, LeavingTheLobbyWhileWaitingCallsTheSearchOff) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    game.Submit("Icons/Matchmaking");
    Choose(game, "Duel");
    ASSERT_TRUE(Waits(game));
    // The scene is changed without pressing Cancel, so only the lobby's going can call the search
    // off.
    Scenes::Load("island");
    ASSERT_TRUE(game.PlayUntil([] { return Scenes::CurrentName() == "island" && !Scenes::IsLoadPending(); }));
    game.Settle();
    game.Play(7);
    game.Settle();
    EXPECT_EQ(QuobModule::Get<IMatchmaking>().Status(), MatchmakingStatus::None) << "nobody is there to see a match";
    // Asks the server's side too: the status would also be None if the game had merely forgotten a
    // ticket that still waits.
    EXPECT_EQ(NewTicketStatus(game), TicketStatus::WaitingForMatch);
}

TEST(MatchmakingWindows, ATeamMatchShowsABlockForEachTeam) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    // Three riders queue first, so that the player's own ticket is the fourth and fills two teams
    // of two.
    for (const char* name : {"Aster", "Bramble", "Clover"}) {
        const TestPlayer rider = game.NewPlayer();
        ASSERT_TRUE(rider.Call(ServerFunctions::UpdateProfileDisplayNameMethod,
                               FunctionUpdateDisplayNameRequest{{}, std::string(name) + " Teammate"}));
        const EntityKey entity{rider.id, std::string(QuobConstants::EntityPlayerType)};
        ASSERT_TRUE(rider.Call(ServiceCalls::CreateMatchmakingTicket,
                               CreateMatchmakingTicketRequest{{entity, {"{}"}}, 120, std::nullopt, "Two by two"}));
    }
    game.Submit("Community/Matchmaking");
    Choose(game, "Two by two");
    ASSERT_TRUE(game.PlayUntil([&] { return game.Sees("Your teams"); }, 13)) << "within two polls";
    game.Settle();
    game.Step(3);
    std::vector<std::string> teams;
    for (MatchmakingTeamLayer* team : FindComponents<MatchmakingTeamLayer>())
        teams.push_back(team->TeamLabel->PlainText());
    EXPECT_EQ(teams, (std::vector<std::string>{"Red", "Blue"}));
    EXPECT_TRUE(game.Sees("Aster Teammate") && game.Sees("Clover Teammate"));
    // One card for each of the three riders above and one for the player.
    EXPECT_EQ(FindComponents<MatchmakingPreviewPlayer>().size(), 4u);
    game.Snap("matchmaking_teams");
}

/// Signs in on the server, takes the name and opens the queues.
void Enter(OnlineGame& game, const std::string& url, const std::string& name) {
    if (!CloudClient::Current().IsLoggedIn()) QuickSignIn();
    const AuthenticationContext& context = QuobModule::Get<IProfile>().AuthenticationContex();
    // Built from the game's own profile and ticket, so the call renames the very account the game
    // is signed in with.
    const TestPlayer self{HttpConnection(url), context.ProfileID, context.Ticket};
    EXPECT_TRUE(self.Call(ServerFunctions::UpdateProfileDisplayNameMethod, FunctionUpdateDisplayNameRequest{{}, name}));
    // The condition is never true, so this simply keeps the game running until the time is up.
    Live(
        game, [] { return false; }, 1);
    game.Click("Icons/Matchmaking");
    // The result is not checked here; a window that stayed shut shows up at the caller's next
    // checked wait.
    Live(
        game, [&] { return game.Sees("Four riders"); }, 5);
}

// Only clicks. Unlike Choose it neither settles nor fails when no row has that name, so callers
// wait with Live for what the click should bring.
void ChooseLive(OnlineGame& game, const std::string& queue) {
    for (MatchmakingQueue* row : FindComponents<MatchmakingQueue>()) {
        if (row->NameLabel->PlainText() == queue)
            game.ClickAt(RectTransform::Of(*row->Object().FindDescendant("Ride")).ScreenArea().Center());
    }
}

/// The second rider, in a process of its own: it queues once the first has cancelled, waits alone, and then meets the
/// first. Returns the step at which it failed, or 0.
int Bramble(const std::string& url, const Path& signals) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby", .server = url, .start = Clock::System().Now()});
    Enter(game, url, "Bramble");
    // Queuing any earlier could match this rider with the ticket that Amber is about to cancel.
    if (!Live(
            game, [&] { return Signalled(signals, "amber_cancelled"); }, 60))
        return 1;
    ChooseLive(game, "Duel");
    if (!Live(
            game, [&] { return game.Sees("Looking for riders"); }, 5))
        return 2;
    Signal(signals, "bramble_waiting");
    // Allows more time than the 13 Amber gives itself, since Amber pauses once more after the
    // signal before it chooses.
    if (!Live(
            game, [] { return DuelNames().size() == 2 && DuelNames()[0] == "Bramble" && DuelNames()[1] == "Amber"; },
            20))
        return 3;
    return 0;
}

TEST(MatchmakingTogether, TwoGamesOnOneServerMeetInADuelAndACancelLeavesTheOtherWaiting) {
    const TemporaryFolder serverData, signals;
    ServerProcess server(serverData.Get());
    // A fork copies stdio text that is not yet written; flushing first keeps the child from
    // printing it a second time.
    std::fflush(nullptr);
    const pid_t bramble = fork();
    // _exit ends the child without running the destructors of what it inherited, such as the
    // server, which the parent still uses. The return value becomes the exit status read at the
    // end.
    if (bramble == 0) _exit(Bramble(server.Url(), signals.Get()));
    // Ends the child on every way out of the test, a failed ASSERT included. Declared after the
    // server and the folders, it is destroyed before them.
    const struct Reaper {
        pid_t pid;
        ~Reaper() {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, WNOHANG);
        }
    } reaper{bramble};

    // Made after the fork, so that the child starts a game of its own instead of inheriting this
    // one.
    OnlineGame game(Transport::Embedded, {.scene = "lobby", .server = server.Url(), .start = Clock::System().Now()});
    Enter(game, server.Url(), "Amber");
    ChooseLive(game, "Duel");
    ASSERT_TRUE(Live(
        game, [&] { return game.Sees("Looking for riders"); }, 5))
        << game.Logged();
    game.Click("Cancel");
    ASSERT_TRUE(Live(
        game, [&] { return !game.Sees("Looking for riders") && game.Sees("Four riders"); }, 5))
        << "back at the queues";
    Signal(signals.Get(), "amber_cancelled");

    ASSERT_TRUE(Live(
        game, [&] { return Signalled(signals.Get(), "bramble_waiting"); }, 30));
    // Two polls: the other game must still be waiting, alone.
    Live(
        game, [] { return false; }, 1);
    ChooseLive(game, "Duel");
    EXPECT_TRUE(Live(
        game, [] { return DuelNames().size() == 2 && DuelNames()[0] == "Bramble" && DuelNames()[1] == "Amber"; }, 13))
        << "within two polls";
    game.Snap("matchmaking_together");

    int status = -1;
    // Polling with WNOHANG turns a stuck child into a failure after 30 seconds instead of a hang.
    // If the child never ends, status stays -1, whose low seven bits are 127 and not 0, so
    // WIFEXITED is false.
    for (const auto end = RealTime::now() + 30s; RealTime::now() < end;) {
        if (waitpid(bramble, &status, WNOHANG) == bramble) break;
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the second rider never finished";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second rider failed at step " << WEXITSTATUS(status);
}

}  // namespace
}  // namespace vq
