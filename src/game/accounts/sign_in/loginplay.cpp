/*
 * Signs the player in, first through the games service and, if that fails, through the account
 * sign-in service. OnSceneStart waits for a network if there is none; ProcessAuthentication then
 * asks for a server code, which ProcessServerAuthCode uses to log in. The fallback runs from
 * OnSignIn to OnAuthenticationFinished. Logins from both ways end in onLogin, which loads the game
 * scene, has a new player named or offers a retry. The flags logincalledonce and firstgooglesign
 * limit the interactive attempts, so that failures do not loop.
 */
#include "game/accounts/sign_in/loginplay.h"

#include "base/log.h"
#include "engine/content/scenes.h"
#include "engine/ui/text.h"
#include "game/accounts/accounts_prefabs.h"
#include "game/accounts/auth/fab_auth.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/game_scene.h"
#include "game/accounts/sign_in/display_name_form.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/ui_view.h"
#include "services/device/device_services.h"

namespace vq {
namespace {

constexpr float kNetworkTestSeconds = 5;

constexpr std::string_view kGamesServiceFailed =
    "Could not connect to the server.({0})\r\n"
    "If this problem continues, please try updating Google Play Games and clearing game data from\r\n"
    "Play Games->Delete Play Games account  data->Vosqueth 2024";

IAuth& Auth() {
    return QuobModule::Get<IAuth>();
}

GamesService& Games() {
    return DeviceServices::GetGames();
}

}  // namespace

void Loginplay::OnCreate() {
    // Report sends nothing while app is false, so the assignment has to come before the first
    // event.
    const auto checked = [this](DependencyStatus status) {
        app = status == DependencyStatus::Available;
        Report("loginpage");
    };
    DeviceServices::GetAnalytics().CheckDependencies({this, checked});
    configuration = {.WebClientId = webClientId, .RequestAuthCode = true, .RequestIdToken = true};
}

void Loginplay::OnSceneStart() {
    Log::Error("loginplaybastayiz");
    if (!DeviceServices::IsNetworkReachable()) {
        Log::Error("loginplaynetyok");
        StartRoutine(waitandtry(kNetworkTestSeconds));
        return Report("loginnetyok");
    }
    Log::Error("loginplaynetwarauth");
    if (Games().IsAuthenticated()) {
        Log::Error("loginplaylocaluser");
        return ResumeGamesSignIn("loginlocal");
    }
    Games().Activate();
    Report("loginproauth");
    Games().Authenticate({this, &Loginplay::ProcessAuthentication});
}

// Checks before it waits, so a network that is already back costs no delay. With 5 seconds between
// checks, one that returns after 12 seconds is noticed at about 15.
Routine Loginplay::waitandtry(float waitTime) {
    tex->SetActive(true);
    while (!DeviceServices::IsNetworkReachable()) co_await Seconds(waitTime);
    if (Games().IsAuthenticated()) {
        ResumeGamesSignIn("loginlocal2");
    } else {
        Games().Authenticate({this, &Loginplay::ProcessAuthentication});
    }
}

// Being authenticated with the games service is not yet a login here. Without one, the success
// path runs to fetch a server code.
void Loginplay::ResumeGamesSignIn(std::string_view event) {
    Report(event);
    // The game scene sends a player without a login straight back here.
    if (!Auth().IsLoggedIn()) return ProcessAuthentication(SignInStatus::Success);
    Scenes::Load(kGameScene);
}

void Loginplay::ManualAuthenticate() {
    Games().Activate();
    Games().ManuallyAuthenticate({this, &Loginplay::ProcessAuthentication});
}

// While logincalledonce is true, a failure clears it and asks again through ManualAuthenticate.
// The next failure finds it false, shows the message with the status name and falls back to
// OnSignIn.
void Loginplay::ProcessAuthentication(SignInStatus status) {
    Log::Info("Bura ");
    if (status == SignInStatus::Success) {
        Log::Info("{}", Games().DisplayName());
        Games().RequestServerSideAccess({this, &Loginplay::ProcessServerAuthCode});
        Report("loginsuccess");
    } else if (std::exchange(logincalledonce, false)) {
        ManualAuthenticate();
    } else {
        Report("loginfailedgames");
        tex->SetActive(true);
        SetStatus(fmt::format(kGamesServiceFailed, NameOf(status)));
        Report(fmt::format("loginpageerror({0})", NameOf(status)));
        OnSignIn();
    }
}

void Loginplay::ProcessServerAuthCode(const std::string& serverAuthCode) {
    SetStatus("Processauthcode");
    Report("loginprocessauthcode");
    Auth().LoginWithGoolgePlayGames(serverAuthCode, {this, &Loginplay::onLogin});
    UIView::ShowWindow(QuobScriptable::Get<AuthPrefabs>().Background);
    PopupViewer::ShowLoadingPopup();
}

void Loginplay::TryAgain() {
    // An earlier round may have used up the interactive attempt. Without setting the flag again, a
    // failed silent attempt would only bring back the retry button.
    firstgooglesign = true;
    OnSignIn();
}

// Tries silently first. The options are changed on the service's own copy, so the stored
// configuration stays as OnCreate made it.
void Loginplay::OnSignIn() {
    ShowRetry(false);
    AccountSignIn& accounts = DeviceServices::GetAccountSignIn();
    accounts.configuration = configuration;
    accounts.configuration.UseGameSignIn = false;
    accounts.configuration.RequestIdToken = true;
    accounts.configuration.HidePopups = true;
    Report("onsignsilent");
    accounts.SignInSilently({this, &Loginplay::OnAuthenticationFinished});
}

void Loginplay::OnAuthenticationFinished(const AccountSignInResult& task) {
    using enum AccountSignInResult::Outcome;
    switch (task.outcome) {
        case SignedIn: return OnAccountSignedIn(task);
        case Refused:
        case Unexplained: return OnAccountSignInFailed(task);
        // Goes straight to the retry button, without the interactive attempt that Refused and
        // Unexplained may get.
        case Broken: return ShowRetry(true);
        case Canceled:
            Log::Error("Canceled");
            Report("logincancelg");
            tex->SetActive(true);
            SetStatus("You need to login via google play games or google sign in");
            return ShowRetry(true);
    }
}

void Loginplay::OnAccountSignInFailed(const AccountSignInResult& task) {
    if (task.outcome == AccountSignInResult::Outcome::Refused) {
        Log::Error("Got Error: {} {}", task.status, task.message);
        Report("gsineror");
    } else {
        Report("gsigneror2");
        Log::Error("Got Unexpected Exception?!?{}", task.message);
    }
    // A failed silent attempt that finds the flag true clears it and goes on to SignIn. That
    // answers through the same callback, so a second failure arrives here with false and ends at
    // the retry button.
    if (!std::exchange(firstgooglesign, false)) return ShowRetry(true);
    Log::Error("firstsign");
    Report("gsigninfirst");
    DeviceServices::GetAccountSignIn().SignIn({this, &Loginplay::OnAuthenticationFinished});
}

void Loginplay::OnAccountSignedIn(const AccountSignInResult& account) {
    tex->SetActive(false);
    if (!Games().IsAuthenticated()) {
        Report("logingoogle");
        Auth().LoginWithGoolge(account.authCode, {this, &Loginplay::onLogin});
    } else if (Auth().IsLoggedIn()) {
        // The player already has a login, so the account is only linked to it, and nothing here
        // waits for the outcome.
        FabExecuter::Get<FabAuth>().LinkGoogleAccount(account.authCode, {});
        Report("gsignlink");
    } else {
        // This account's code would open another profile than the one that the games service leads to.
        ProcessAuthentication(SignInStatus::Success);
    }
    Log::Info("Welcome: {}!", account.displayName);
}

void Loginplay::onLogin(const QuobLoginResult& result) {
    if (!result.IsSuccess) {
        Report("loginolamadik");
        return ShowRetry(true);
    }
    Log::Error("logged");
    Object().SetActive(false);
    tex->SetActive(false);
    Report("gles");
    // This path returns before the game scene is loaded, because the name has to be settled first.
    if (result.IsNew) return NameNewPlayer();
    Log::Error("loginplayloadscene1");
    PopupViewer::ShowLoadingPopup();
    Report("loginloadscene1");
    Scenes::Load(kGameScene);
}

// Offers the games service's display name when there is one to ask for, and otherwise opens the
// name picker, which is also where a refused name leads.
void Loginplay::NameNewPlayer() {
    Log::Error("loginplaynew");
    FabExecuter::Get<FabAuth>().LinkDevice(DeviceServices::UniqueIdentifier(), {});
    if (Games().IsAuthenticated()) {
        // A name that the server will never take must not keep its player out for good.
        const auto refused = [] {
            PopupViewer::HideLoadingPopup();
            ShowDisplayNameScreen();
        };
        Auth().UpdateDisplayName(Games().DisplayName(), {this, refused});
    } else {
        ShowDisplayNameScreen();
    }
    Report("loginplaynew");
}

void Loginplay::SetStatus(const std::string& text) {
    // Inactive objects are included because ProcessServerAuthCode sets the text without showing
    // tex first.
    tex->GetInChildren<Text>(Inactive::Include)->SetLiteral(text);
}

void Loginplay::ShowRetry(bool shown) {
    if (retry) retry->SetActive(shown);
}

void Loginplay::Report(std::string_view event) const {
    if (app) DeviceServices::GetAnalytics().LogEvent(event);
}

}  // namespace vq
