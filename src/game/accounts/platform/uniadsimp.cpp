/*
 * Keeps advertisements coming and asks for a review, prompted by scene loads. When the ads service
 * is ready, an advertisement is loaded, and its arrival sets `adready`. A request through `adad`
 * uses that flag up and shows the advertisement after a delay; the game pauses when it starts and
 * resumes when it completes, and the next one is then loaded. One instance, held in `ins`, listens
 * to all of this.
 */
#include "game/accounts/platform/uniadsimp.h"

#include "base/log.h"
#include "engine/content/scenes.h"
#include "engine/scene/time.h"
#include "game/accounts/game_scene.h"
#include "game/shell/game_manager.h"
#include "game/shell/navigation/navigation_manager.h"
#include "game/shell/settings/zyv_pref_base.h"
#include "services/device/device_services.h"

namespace vq {
namespace {

constexpr float kSecondsBeforeAd = 2;
/// Names the ads service in analytics events.
constexpr char kAdsParameter[] = "house";

void Report(std::string_view event, const std::vector<Analytics::Parameter>& parameters = {}) {
    DeviceServices::GetAnalytics().LogEvent(event, parameters);
}

void ReportFailure(AdError error) {
    Report("adfailed", {{kAdsParameter, std::string(NameOf(error))}});
}

/// Runs one step of the review service to its end.
Routine ReviewStep(void (Review::*step)(Callback<ReviewError>), std::optional<ReviewError>* outcome) {
    // The callback is tied to `waiting`, which lives in this routine, and writes through
    // `outcome`, which must outlive it. Resetting first keeps the loop from taking the previous
    // step's result for this one's.
    const Tracked waiting;
    outcome->reset();
    (DeviceServices::GetReview().*step)({&waiting, [outcome](ReviewError error) { *outcome = error; }});
    while (!*outcome) co_await NextFrame();
}

}  // namespace

void uniadsimp::OnCreate() {
    if (ins) return Destroy(&Object());
    InitializeAds();
    _adUnitId = _androidAdUnitId;
    ins = this;
    Object().KeepAcrossScenes();
    // `adad` is static and checks `ins` itself, so the hook needs no instance.
    GameManager::openad = &uniadsimp::adad;
}

void uniadsimp::OnEnable() {
    // A second instance lives until the frame's end, and would report the load that brought it.
    if (ins == this) Listen(Scenes::loaded, &uniadsimp::OnSceneLoaded);
}

void uniadsimp::InitializeAds() {
    Ads& ads = DeviceServices::GetAds();
    if (ads.IsInitialized() || !ads.IsSupported()) return;
    Log::Error("Starting the ads service");
    Report("adinit");
    ads.Initialize(_androidGameId, _testMode, this);
}

void uniadsimp::OnSceneLoaded(int index) {
    // Any other scene counts as zero plays, so its load is only reported. In the game scene a
    // count of 1 asks for a review, and 2 or more for an advertisement.
    const int plays = index == kGameScene ? Preferences::Plain().GetInt("playcount") : 0;
    if (plays == 1) {
        Report("askreview");
        StartRoutine(reviewiste());
    } else if (plays > 1) {
        adad();
    }
    Report("level_load", {{"scene_name", Scenes::CurrentName()}, {"scene_index", int64_t(index)}});
}

Routine uniadsimp::reviewiste() {
    Report("askreview2");
    std::optional<ReviewError> outcome;
    for (const auto step : {&Review::RequestReviewFlow, &Review::LaunchReviewFlow}) {
        co_await ReviewStep(step, &outcome);
        // The launch runs only if the request succeeded, and the preference below is written only
        // if both steps end without an error.
        if (outcome != ReviewError::NoError) co_return;
    }
    ZyvPrefBase::SetInt("horserev", 1);
    ZyvPrefBase::Save();
}

void uniadsimp::adad() {
    Log::Info("adad adhan 1");
    if (disad || !ins) return;
    Log::Info("adad adhan 2");
    ins->showinterstitial();
}

void uniadsimp::showinterstitial() {
    // Taking the flag down at once means that a second request, even during the delay, is refused
    // until another advertisement has loaded.
    if (!std::exchange(adready, false)) return Log::Info("nah");
    StartRoutine(WaitAndPrint(kSecondsBeforeAd));
    Log::Info("show ads");
}

Routine uniadsimp::WaitAndPrint(float waitTime) {
    co_await Seconds(waitTime);
    Log::Info("WaitAndPrint {}", Time::Now());
    // Passing `this` brings the start and completion calls that pause the game and load the next
    // advertisement.
    DeviceServices::GetAds().Show(_adUnitId, this);
}

void uniadsimp::LoadAd() {
    Log::Info("Loading Ad: {}", _adUnitId);
    DeviceServices::GetAds().Load(_adUnitId);
}

void uniadsimp::ShowAd() {
    Log::Info("Showing Ad: {}", _adUnitId);
    DeviceServices::GetAds().Show(_adUnitId);
}

void uniadsimp::OnInitializationComplete() {
    Log::Error("The ads service is ready");
    Report("adinit");
    DeviceServices::GetAds().Load(_adUnitId, this);
}

void uniadsimp::OnInitializationFailed(AdError error, const std::string& message) {
    Report("adinitfailed");
    Log::Info("No ads service: {} - {}", NameOf(error), message);
}

void uniadsimp::OnAdLoaded(const std::string&) {
    Report("showad", {{kAdsParameter, int64_t(Preferences::Plain().GetInt("playcountads")) + 1}});
    adready = true;
}

void uniadsimp::OnAdFailedToLoad(const std::string& adUnit, AdError error, const std::string& message) {
    ReportFailure(error);
    Log::Info("Error loading Ad Unit: {} - {} - {}", adUnit, NameOf(error), message);
}

void uniadsimp::OnAdShowFailure(const std::string& adUnit, AdError error, const std::string& message) {
    ReportFailure(error);
    Log::Info("Error showing Ad Unit {}: {} - {}", adUnit, NameOf(error), message);
}

void uniadsimp::OnAdShowStart(const std::string&) {
    Log::Error("adsgoruntulenmebasladi");
    GameManager::Pause();
    // The game stands still behind the advertisement, which is no pause that the player asked for.
    NavigationManager::SetActive("paused", false);
}

void uniadsimp::OnAdShowClick(const std::string&) {
    Report("adclick");
}

void uniadsimp::OnAdShowComplete(const std::string& adUnit, AdCompletion) {
    Log::Error("adsgoruntubitti");
    GameManager::Resume();
    // The listener goes along so that `OnAdLoaded` sets `adready` again; without it, `adad` would
    // find nothing ready.
    DeviceServices::GetAds().Load(adUnit, this);
}

}  // namespace vq
