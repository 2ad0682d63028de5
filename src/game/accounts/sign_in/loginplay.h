#pragma once

#include "engine/scene/component.h"
#include "services/device/account_sign_in.h"
#include "services/device/games_service.h"

namespace vq {

struct QuobLoginResult;

/// Brings the player from a cold start into the game scene: waits for the network, signs in with the games service
/// (twice) or else with the device's account (silently, then asking), logs in with the code that either gives, and has
/// a new player named. Its object goes off once the login has succeeded.
class Loginplay : public Component {
public:
    Ref<SceneObject> tex;    ///< The status panel, with one text below it.
    Ref<SceneObject> retry;  ///< Shown when the road has ended without a login. It leads to `TryAgain`.
    std::string webClientId = "<your client id here>";
    COMPONENT(Loginplay, tex, retry, webClientId);

    /// Signs in with the device's account.
    void OnSignIn();
    /// The same, and the player may be asked once more.
    void TryAgain();
    void ManualAuthenticate();
    /// Has no effect.
    void AuthWithGoogle() {}
    OPERATIONS(OnSignIn, TryAgain, ManualAuthenticate, AuthWithGoogle);

private:
    void OnCreate() override;
    void OnSceneStart() override;

    /// Waits for the network, looking every `waitTime` seconds.
    Routine waitandtry(float waitTime);
    /// For a player whom the games service knows already; `event` says where that was found.
    void ResumeGamesSignIn(std::string_view event);
    void ProcessAuthentication(SignInStatus status);
    void ProcessServerAuthCode(const std::string& serverAuthCode);
    void OnAuthenticationFinished(const AccountSignInResult& task);
    void OnAccountSignInFailed(const AccountSignInResult& task);
    void OnAccountSignedIn(const AccountSignInResult& account);
    void onLogin(const QuobLoginResult& result);
    void NameNewPlayer();

    void SetStatus(const std::string& text);
    void ShowRetry(bool shown);
    /// Sends an analytics event, if that service is ready.
    void Report(std::string_view event) const;

    AccountSignInConfiguration configuration;
    bool app = false;             ///< The analytics service is ready.
    bool firstgooglesign = true;  ///< The player has not yet been asked for an account.
    bool logincalledonce = true;  ///< The games service has not yet had its second try.
};

}  // namespace vq
