/*
 * Checks when a review prompt, a house ad or neither appears, and what the game does meanwhile.
 * Loading the island or calling adad asks for a card, which shows up after a delay, so the tests
 * play on before they look. Stored preferences decide between prompt and ad, and the desktop
 * services can be told to fail. Some switches are static and stay set beyond a single game.
 */
#include "engine/content/scenes.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "game/accounts/platform/uniadsimp.h"
#include "game/shell/game_manager.h"
#include "game/shell/settings/zyv_pref_base.h"
#include "services/device/desktop/desktop_services.h"
#include "support/online_game.h"
#include "support/rider.h"

namespace vq {
namespace {

constexpr std::string_view kAd = "A little rest";
constexpr std::string_view kReview = "Enjoying Vosqueth?";

void StartAdvertising(Game& game) {
    game.Add("- {name: Advertising, uniadsimp: {}}");
    game.Step(4);
}

void OpenIsland(Game& game) {
    Scenes::Load("island");
    // Long enough for a card to appear after its delay; the direct calls to adad below are
    // followed by the same wait.
    game.Play(2.2f);
}

TEST(Advertising, FirstPlayAsksForAReviewAndLaterOnesShowTheHouseCard) {
    SignedInGame game(Transport::Embedded, {.houseAds = true});
    StartAdvertising(game);
    OpenIsland(game);
    EXPECT_TRUE(game.Sees(kReview) && !game.Sees(kAd));
    game.Snap("review_prompt");
    game.Click("Not now");
    game.Step(2);
    // Turning the prompt down is stored too, so the next visit to the island moves on to the ad.
    EXPECT_EQ(ZyvPrefBase::GetInt("horserev"), 1);

    OpenIsland(game);
    ASSERT_TRUE(game.Sees(kAd));
    EXPECT_TRUE(GameManager::instance->paused);
    EXPECT_FALSE(game.Sees("Keep riding"));
    game.Snap("house_ad");
    game.Click("Ride on");
    game.Play(0.3f);
    EXPECT_FALSE(GameManager::instance->paused);
    EXPECT_TRUE(game.Sees("NEW GAME"));

    const Rider rider(game);
    GameManager::adad();
    // The second request comes while the first is still waiting and is turned away with a log line
    // of its own.
    GameManager::adad();
    EXPECT_NE(game.Logged().find("\nnah\n"), std::string::npos);
    game.Play(2.2f);
    // The game's own interface is gone while the card is up and returns once it is closed.
    EXPECT_FALSE(FindObject("Game"));
    game.Click("Ride on");
    game.Play(0.3f);
    EXPECT_TRUE(FindObject("Game"));
}

TEST(Advertising, ByDefaultNoneShowsOnARoundTripFromTheTitleToTheIslandAndTheLobby) {
    SignedInGame game;
    StartAdvertising(game);
    // Marks the player as having played before, so that the first-play review prompt does not take
    // the place of an ad.
    Preferences::Plain().SetInt("playcount", 5);
    int seen = 0;
    const auto playWatching = [&](const std::function<bool()>& done, float seconds) {
        return game.PlayUntil(
            [&] {
                // Counting inside the condition looks at each frame, so an ad that flashes up
                // briefly is caught as well. A condition that stays false turns the call into
                // plain watching for the given time.
                seen += game.Sees(kAd);
                return done();
            },
            seconds);
    };
    const auto reaches = [&](std::string_view scene) {
        return playWatching([&] { return Scenes::CurrentName() == scene && !Scenes::IsLoadPending(); }, 4);
    };
    OpenIsland(game);
    playWatching([] { return false; }, 3);
    {
        // The inner block ends the rider's life before the lobby is awaited.
        const Rider rider(game);
        playWatching([] { return false; }, 3);
        game.Click("Lobby");
    }
    ASSERT_TRUE(reaches("lobby"));
    playWatching([] { return false; }, 3);
    game.Click("PLAY");
    ASSERT_TRUE(reaches("island"));
    playWatching([] { return false; }, 3);
    game.Click("My horse");
    playWatching([] { return false; }, 1);
    EXPECT_TRUE(game.Sees("Dress up"));
    EXPECT_EQ(seen, 0);
    EXPECT_FALSE(GameManager::instance->paused);
    // Proves that an ad was asked for and not filled; otherwise a count of zero could mean that
    // nobody asked.
    EXPECT_NE(game.Logged().find("adfailed house=NoFill"), std::string::npos);
}

TEST(Advertising, FailuresAndTheOffSwitchShowNothing) {
    Game game({.houseAds = true});
    StartAdvertising(game);
    StartAdvertising(game);
    // Starting twice must leave one object in the world, so the second gives way to the first.
    EXPECT_EQ(SceneObject::World().ChildCount(), 1);

    uniadsimp::disad = true;
    GameManager::adad();
    game.Play(2.2f);
    EXPECT_FALSE(game.Sees(kAd));

    // The static switch has to be cleared, or it would hide the failure tested next and carry over
    // to other tests.
    uniadsimp::disad = false;
    DesktopServices::Get().ads.showError = AdError::NoFill;
    GameManager::adad();
    game.Play(2.2f);
    EXPECT_NE(game.Logged().find("adfailed house=NoFill"), std::string::npos);

    for (const ReviewError failure : {ReviewError::RequestFailed, ReviewError::LaunchFailed}) {
        DesktopServices::Get().review.failure = failure;
        const RoutineHandle review = uniadsimp::ins->StartRoutine(uniadsimp::reviewiste());
        game.Step(5);
        // A failed review request must end its routine and store nothing, so that the player can
        // still be asked another time.
        EXPECT_FALSE(review.IsRunning() || game.Sees(kReview) || ZyvPrefBase::HasKey("horserev"));
    }
}

TEST(Advertising, PromotionsLeadToTheStore) {
    Game game;
    std::vector<std::string> opened;
    // Collects the opened pages in click order: first the promoted game's page, then the
    // developer's, which isstore selects.
    Device::urlOpened.Add(Untied([&](const std::string& url) { opened.push_back(url); }));
    game.Add(R"(
- Canvas:
  children:
    - {from: ui/button, RectTransform: {anchor: top}, RateApp: {proms: promotions/Puppy Park, key: visited}}
    - {from: ui/button, text: More, RectTransform: {anchor: bottom}, RateApp: {isstore: true}}
)");
    game.Step();
    game.Click("Puppy Park");
    game.Click("More");
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://store.example/app/1002", "https://store.example/developer/vosqueth"}));
    // Following the promotion is remembered under the key named in its own settings.
    EXPECT_EQ(ZyvPrefBase::GetInt("visited"), 1);
}

}  // namespace
}  // namespace vq
