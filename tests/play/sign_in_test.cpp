/*
 * Plays the sign-in scene through to the island while DesktopServices decides how the games
 * service, the account sign-in, the network and the analytics behave. What the first try should
 * meet is set before the Game is made. Road reads the path taken from the analytics lines in the
 * log, ChooseName brings a player through the name picker, and ReachesIsland marks the end of a
 * sign-in. Tests that sign in twice, after a restart, a logout or an outage, compare the ProfileID
 * with the first one, so that a second account would show.
 */
#include "base/profanity.h"
#include "base/text.h"
#include "engine/content/scenes.h"
#include "engine/device/device.h"
#include "engine/ui/dropdown.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/accounts/sign_in/name_words.h"
#include "services/device/desktop/desktop_services.h"
#include "services/device/device_services.h"
#include "support/online_game.h"
#include "support/process.h"

namespace vq {
namespace {

using Account = AccountSignInResult::Outcome;
using Events = std::vector<std::string>;

IProfile& Profile() {
    return QuobModule::Get<IProfile>();
}

// Returns false when the seconds run out, so the caller decides whether that ends the test.
bool ComesToSee(Game& game, std::string_view text, float seconds = 1) {
    return game.PlayUntil([&] { return game.Sees(text); }, seconds);
}

bool ReachesIsland(Game& game) {
    return game.PlayUntil([] { return Scenes::CurrentName() == "island"; }, 1);
}

/// The analytics events that the sign-in has sent, in order.
Events Road(const Game& game) {
    constexpr std::string_view kMark = "analytics: ";
    const std::string log = game.Logged();
    Events events;
    for (std::string_view line : Split(log, '\n')) {
        // "analytics: gles" yields "gles". A line that holds '=' is dropped whole.
        if (!line.starts_with(kMark) || line.find('=') != line.npos) continue;
        line.remove_prefix(kMark.size());
        // The prefixes are compared after the mark is cut off. A new sign-in event whose name
        // begins with "ad" or "ask" would be missing from Road.
        if (!line.starts_with("ad") && !line.starts_with("ask")) events.emplace_back(line);
    }
    return events;
}

void ChooseName(Game& game, int first, int second) {
    // A failed ASSERT leaves this helper only; the test plays on, so it needs a check of its own
    // after the call.
    ASSERT_TRUE(ComesToSee(game, "Name your horse"));
    game.Step();
    // The numbers are positions in the two lists: 0 and 0 give "Thunder Swift", 94 and 47 give
    // "Midnight Sun Crystalstream".
    game.Widget("FirstWord").Require<Dropdown>().SetValue(first);
    game.Widget("SecondWord").Require<Dropdown>().SetValue(second);
    game.Click("Confirm");
}

// Asks the server, not the local profile, so the name returned is the one stored there.
std::string NameOnServer(OnlineGame& game) {
    return game.Await<QuobGetAccountInfoResult>([](auto done) { Profile().GetAccountInfo(done); }).DisplayName;
}

TEST(SignIn, NewPlayerPicksANameAndTheNextStartGoesStraightIn) {
    const TemporaryFolder folder;
    const GameSetup setup{.scene = "signin", .dataFolder = folder.Get()};
    ASSERT_TRUE(InOwnProcess([&] {
        Game game(setup);
        // The condition is evaluated over and over while the game plays, so the check inside it
        // also catches an error that shows only briefly on the way to the picker.
        EXPECT_TRUE(game.PlayUntil([&] {
            EXPECT_FALSE(game.Sees("Could not connect"));
            return game.Sees("Name your horse");
        }));
        game.Step();
        game.Click("FirstWord");
        game.Snap("sign_in_words");
        game.Click("Dropdown backdrop");
        ChooseName(game, 94, 47);
        ASSERT_TRUE(ReachesIsland(game));
        EXPECT_EQ(Preferences::Plain().GetInt("playcount"), 1);
        // No outcome is set in this test, so this is the default road: the games service fails
        // with InternalError, the fallback takes over, and a new player ends at "loginplaynew".
        EXPECT_EQ(Road(game), (Events{"loginpage", "loginfailedgames", "loginpageerror(InternalError)", "onsignsilent",
                                      "logingoogle", "gles", "loginplaynew"}));
    }));

    OnlineGame game(Transport::Embedded, setup);
    ASSERT_TRUE(ReachesIsland(game));
    EXPECT_EQ(Profile().DisplayName(), "Midnight Sun Crystalstream");
    // A player who already has a name ends at "loginloadscene1" instead, and no picker has to be
    // answered.
    EXPECT_EQ(Road(game).back(), "loginloadscene1");

    const std::string id = Profile().ProfileID();
    // The device alone must lead to the account that the sign-in used, not to a second one.
    const auto byDevice =
        game.Await<QuobLoginResult>([](auto done) { QuobModule::Get<IAuth>().LoginWithDevice(done); });
    EXPECT_EQ(byDevice.ProfileID, id);

    // None of these may stand in plain text in the log or in a file of the data folder. The code
    // is cut to its first 24 characters, so a partly written one is found too. An empty string
    // would be found at position 0 and fail the test, so all three must hold something.
    const std::string secrets[] = {DeviceServices::UniqueIdentifier(), Profile().AuthenticationContex().Ticket,
                                   DesktopAccountSignIn::AuthCode().substr(0, 24)};
    for (const std::string& secret : secrets) {
        EXPECT_EQ(game.Logged().find(secret), std::string::npos);
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Get())) {
            if (!file.is_regular_file()) continue;
            EXPECT_EQ(ReadFile(file.path())->find(secret), std::string::npos) << file.path();
        }
    }
}

TEST(SignIn, GamesServiceNamesThePlayerAndLogsInAgainAfterALogout) {
    // A cancellation followed by a success leaves no "loginfailedgames" in the road: the sign-in
    // tries once more by itself. The fallback test below needs two cancellations to get that
    // event.
    DesktopServices::Get().games.outcomes = {SignInStatus::Canceled, SignInStatus::Success};
    OnlineGame game(Transport::Embedded, {.scene = "signin"});
    ASSERT_TRUE(ReachesIsland(game));
    EXPECT_EQ(Road(game), (Events{"loginpage", "loginsuccess", "loginprocessauthcode", "gles", "loginplaynew"}));
    EXPECT_EQ(NameOnServer(game), "Meadow Rider");
    const std::string id = Profile().ProfileID();

    // The games service still knows the player, but the login is gone: it is made again once the network is back.
    QuobModule::Get<IAuth>().Logout();
    // Cut before the scene loads, so that the sign-in begins without a network.
    DesktopServices::Get().networkReachable = false;
    Scenes::Load("signin");
    game.Play(1);
    DesktopServices::Get().networkReachable = true;
    // Six seconds in place of ReachesIsland's one, to give the sign-in time to notice that the
    // network is back.
    ASSERT_TRUE(game.PlayUntil([] { return Scenes::CurrentName() == "island"; }, 6));
    EXPECT_EQ(Profile().ProfileID(), id);
    const Events road = Road(game);
    // The log still holds the first sign-in, so only the last six events are compared. This check
    // keeps road.end() - 6 inside the vector.
    ASSERT_GE(road.size(), 6u);
    EXPECT_EQ(Events(road.end() - 6, road.end()),
              (Events{"loginpage", "loginlocal2", "loginsuccess", "loginprocessauthcode", "gles", "loginloadscene1"}));
}

TEST(SignIn, ARefusedGamesServiceNameLeadsToThePicker) {
    DesktopServices::Get().games.outcomes = {SignInStatus::Success};
    // The service signs the player in, but a name with markup is refused, so the picker has to
    // supply another.
    DesktopServices::Get().games.displayName = "<b>Rider</b>";
    Game game({.scene = "signin"});
    ChooseName(game, 0, 0);
    EXPECT_TRUE(ReachesIsland(game));
}

TEST(SignIn, FallbackAsksOncePerTryAndSaysWhyItEnded) {
    DesktopServices& device = DesktopServices::Get();
    device.games.outcomes = {SignInStatus::Canceled, SignInStatus::Canceled};
    // The four outcomes serve two tries, two each: the first pair ends in "Could not connect", the
    // second in "You need to login via". With the list used up, the third try gets through to the
    // picker.
    device.accountSignIn.outcomes = {Account::Refused, Account::Unexplained, Account::Refused, Account::Canceled};
    Game game({.scene = "signin"});
    game.Play(1.6f);
    EXPECT_TRUE(game.Sees("Could not connect to the server.(Canceled)"));
    EXPECT_EQ(Road(game), (Events{"loginpage", "loginfailedgames", "loginpageerror(Canceled)", "onsignsilent",
                                  "gsineror", "gsigninfirst", "gsigneror2"}));
    game.Snap("sign_in_failed");

    game.Click("Try again");
    ASSERT_TRUE(ComesToSee(game, "You need to login via"));
    game.Click("Try again");
    ASSERT_TRUE(ComesToSee(game, "Name your horse"));
    // The try that succeeds must also clear away what the failed ones left on screen.
    EXPECT_FALSE(game.Sees("Try again") || game.Sees("You need to login"));
}

TEST(SignIn, WaitsForTheNetworkAndWorksWithoutAnalytics) {
    DesktopServices& device = DesktopServices::Get();
    device.networkReachable = false;
    device.analytics.status = DependencyStatus::UnavailableOther;
    Game game({.scene = "signin"});
    game.Play(6);
    device.networkReachable = true;
    // The return of the network does not end the wait at once: after 3.5 seconds the message still
    // stands, and the picker has to follow within the next second.
    game.Play(3.5f);
    EXPECT_TRUE(game.Sees("Waiting for the network"));
    EXPECT_TRUE(ComesToSee(game, "Name your horse"));
    // With analytics unavailable no event is logged, and the sign-in gets to the picker all the
    // same.
    EXPECT_EQ(Road(game), Events{});
}

// The parameter is the games service's answer. On Success the service supplies the name; on
// InternalError the player takes one from the picker. The retry must lead back to the same account
// either way.
class ServerDown : public testing::TestWithParam<SignInStatus> {};
INSTANTIATE_TEST_SUITE_P(, ServerDown, testing::Values(SignInStatus::Success, SignInStatus::InternalError),
                         [](const auto& info) { return "Games" + std::string(NameOf(info.param)); });

TEST_P(ServerDown, TryingAgainEndsInTheSameAccount) {
    DesktopServices::Get().games.outcomes = {GetParam()};
    OnlineGame game(Transport::Http, {.scene = "signin"});
    if (GetParam() != SignInStatus::Success) ChooseName(game, 0, 0);
    ASSERT_TRUE(ReachesIsland(game));
    const std::string id = Profile().ProfileID();

    // Without the logout there would be no need to log in again while the server is down.
    QuobModule::Get<IAuth>().Logout();
    game.shared->GoDown();
    Scenes::Load("signin");
    ASSERT_TRUE(ComesToSee(game, "Try again"));
    game.Click("Try again");
    ASSERT_TRUE(ComesToSee(game, "Try again"));
    game.Snap("sign_in_server_down");

    game.shared->ComeBack();
    game.Click("Try again");
    ASSERT_TRUE(ReachesIsland(game));
    EXPECT_EQ(Profile().ProfileID(), id);
}

TEST(SignIn, PickerWaitsUntilTheServerTakesTheName) {
    OnlineGame game(Transport::Http, {.scene = "signin"});
    ASSERT_TRUE(ComesToSee(game, "Name your horse"));
    // Answers still on their way must arrive first, so that sending the name is what meets the
    // dead server.
    game.Settle();
    game.shared->GoDown();
    ChooseName(game, 0, 0);
    game.Play(0.2f);
    EXPECT_EQ(Scenes::CurrentName(), "signin");
    EXPECT_TRUE(FindObject("Message"));
    game.Snap("sign_in_name_failed");

    game.shared->ComeBack();
    // The words are not chosen again: the picker has kept 0 and 0, which the name below confirms.
    game.Click("Confirm");
    ASSERT_TRUE(ReachesIsland(game));
    EXPECT_EQ(NameOnServer(game), "Thunder Swift");
}

TEST(SignIn, NoNameOfThePickerIsScreenedOut) {
    // Goes through each pair, as two harmless words can form something the filter catches once
    // they are joined. The first hit stops the test and prints the name.
    for (const std::string_view first : horseNames) {
        for (const std::string_view second : surnames) {
            const std::string name = fmt::format("{} {}", first, second);
            ASSERT_FALSE(ContainsProfanity(name)) << name;
        }
    }
}

}  // namespace
}  // namespace vq
