#include "services/device/device_services.h"

#include <gmock/gmock.h>

#include "game/accounts/auth/quob_auth_module.h"
#include "game/platform/firbas.h"
#include "services/device/desktop/desktop_services.h"
#include "support/online_game.h"

namespace vq {
namespace {

using testing::HasSubstr;

// Writes all three kinds of ad callbacks into one text, so a single comparison checks which came
// and in what order. Failures appear by the name of their error.
struct AdDiary : Tracked, AdInitializationListener, AdLoadListener, AdShowListener {
    void OnInitializationComplete() override { text += "ready "; }
    void OnInitializationFailed(AdError error, const std::string&) override { Failed(error); }
    void OnAdLoaded(const std::string&) override { text += "loaded "; }
    void OnAdFailedToLoad(const std::string&, AdError error, const std::string&) override { Failed(error); }
    void OnAdShowFailure(const std::string&, AdError error, const std::string&) override { Failed(error); }
    void OnAdShowStart(const std::string&) override { text += "start "; }
    void OnAdShowClick(const std::string&) override { text += "click "; }
    void OnAdShowComplete(const std::string&, AdCompletion) override { text += "complete "; }
    void Failed(AdError error) { text += std::string(NameOf(error)) + " "; }

    std::string text;
};

TEST(DeviceServices, TheHouseCardShowsOncePerLoadAndClosesAtOnce) {
    Game game({.houseAds = true});
    Ads& ads = DeviceServices::GetAds();
    AdDiary diary;
    // This load comes before `Initialize` and must fail, while the same call two lines later
    // succeeds: hence "NotInitialized ready loaded".
    ads.Load("unit", &diary);
    ads.Initialize("game", true, &diary);
    ads.Load("unit", &diary);
    ads.Show("unit", &diary);
    // Nothing may call back from inside the request itself; the answers wait for the next frames.
    EXPECT_EQ(diary.text, "");
    game.Step(2);
    game.Snap("house_ad");
    game.Click("Continue");
    // The first showing used up the loaded ad, so this one ends in "NotReady" and opens no card.
    ads.Show("unit", &diary);
    game.Step();
    EXPECT_EQ(diary.text, "NotInitialized ready loaded start complete NotReady ");
    EXPECT_FALSE(game.Sees("Ride on"));
}

TEST(DeviceServices, ByDefaultTheDesktopHasNoAdvertisementToShow) {
    Game game;
    Ads& ads = DeviceServices::GetAds();
    AdDiary diary;
    ads.Initialize("game", true, &diary);
    game.Step();
    ads.Load("unit", &diary);
    game.Step();
    ads.Show("unit", &diary);
    game.Step(2);
    EXPECT_EQ(diary.text, "ready NoFill NotReady ");
    EXPECT_FALSE(game.Sees("A little rest"));
}

TEST(DeviceServices, TheReviewPromptCallsBackWhenItHasGone) {
    Game game;
    std::optional<ReviewError> outcome;
    DeviceServices::GetReview().LaunchReviewFlow(Untied([&](ReviewError error) { outcome = error; }));
    game.Step(2);
    game.Snap("review_prompt");
    // The prompt is still open, and the callback must wait until the player has answered it.
    EXPECT_FALSE(outcome);
    game.Click("Later");
    EXPECT_EQ(outcome, ReviewError::NoError);
}

TEST(DeviceServices, TheGamesServiceFailsUnlessScriptedAndItsCodeIsItsOwn) {
    OnlineGame game;
    GamesService& games = DeviceServices::GetGames();
    std::vector<SignInStatus> statuses;
    const auto note = Untied([&](SignInStatus status) { statuses.push_back(status); });
    games.Activate();
    games.Authenticate(note);
    // The outcome is settled when the call is made, not when it is delivered: the first request
    // was made before this line and still fails, though both answers arrive in the same step.
    DesktopServices::Get().games.outcomes = {SignInStatus::Success};
    games.ManuallyAuthenticate(note);
    game.Step();
    EXPECT_THAT(statuses, testing::ElementsAre(SignInStatus::InternalError, SignInStatus::Success));

    std::string code;
    games.RequestServerSideAccess(Untied([&](const std::string& given) { code = given; }));
    game.Step();
    auto& auth = QuobModule::Get<IAuth>();
    // The code is refused by the other login and accepted by its own. The order shows too that the
    // refused attempt does not use it up.
    EXPECT_FALSE(game.Await<QuobLoginResult>([&](auto done) { auth.LoginWithGoolge(code, done); }).IsSuccess);
    EXPECT_TRUE(game.Await<QuobLoginResult>([&](auto done) { auth.LoginWithGoolgePlayGames(code, done); }).IsSuccess);
}

TEST(DeviceServices, TheOpeningIsReportedOnlyWhenAnalyticsIsAvailable) {
    Game game;
    DesktopServices::Get().analytics.status = DependencyStatus::UnavailableDisabled;
    game.Add("- firbas: {}").Require<firbas>().leveli();
    game.Step(2);
    EXPECT_FALSE(firbas::instance);
    // The long number is the float 0.4 written out as a double. The event is logged even though
    // analytics is unavailable; only the report of the opening is held back.
    EXPECT_THAT(game.Logged(), testing::AllOf(HasSubstr("view_item percent=0.4000000059604645"),
                                              testing::Not(HasSubstr("method=open"))));

    // This half has to come second: the log only grows, so "method=open" could not be ruled out
    // after it.
    DesktopServices::Get().analytics.status = DependencyStatus::Available;
    game.Add("- firbas: {}");
    game.Step(2);
    EXPECT_THAT(game.Logged(), HasSubstr("analytics: login method=open"));
}

}  // namespace
}  // namespace vq
