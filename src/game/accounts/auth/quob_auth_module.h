#pragma once

#include "game/accounts/auth/auth_models.h"
#include "game/backend/core/quob_module.h"

namespace vq {

class FabAuth;
struct AuthData;
struct CompletedLogin;
template <class Body>
struct Reply;

/// Logs the player in and out. A successful login fills the other modules' caches, saves the credential, raises
/// `OnLoginEvent` and only then calls back; a failed one does none of that.
class QuobAuthModule : public QuobModule {
public:
    Event<const QuobLoginResult&> OnLoginEvent;
    Event<const BaseAuthResult&> OnLogoutEvent;

    bool IsLoggedIn() const;

    void LoginWithMailAndPassword(const QuobMailLoginRequest& request, Done<QuobLoginResult> done = {});
    void LoginWithUsernameAndPassword(const QuobUserNameLoginRequest& request, Done<QuobLoginResult> done = {});
    void LoginWithDevice(Done<QuobLoginResult> done = {});
    void LoginWithCustomID(std::string customID, Done<QuobLoginResult> done = {});
    /// With the account sign-in service's code.
    void LoginWithGoolge(std::string serverAuthCode, Done<QuobLoginResult> done = {});
    /// With the games service's code.
    void LoginWithGoolgePlayGames(std::string serverAuthCode, Done<QuobLoginResult> done = {});
    void LoginWithSteam(std::string steamTicket, Done<QuobLoginResult> done = {});
    void LoginWithFacebook(std::string accessToken, Done<QuobLoginResult> done = {});
    void LoginWithApple(std::string identityToken, Done<QuobLoginResult> done = {});
    void LoginWithOpenID(std::string connectionID, std::string IDToken, Done<QuobLoginResult> done = {});
    void LoginWithPlaystation(const QuobLoginWithPlaystationRequest& request, Done<QuobLoginResult> done = {});
    /// Repeats the saved login. Without one it fails at once.
    void AutoLogin(Done<QuobLoginResult> done = {});

    /// Leaves the player to log in afterwards.
    void RegisterWithMailAndPassword(const QuobMailRegistrationRequest& request, Done<BaseAuthResult> done = {});
    void SendPasswordRecovery(std::string mail, Done<> done = {});

    /// The profile module hears of the change after the callback.
    void LinkFacebookAccount(std::string accessToken, Done<> done = {});
    void UnlinkFacebookAccount(Done<> done = {});
    void LinkGoogleAccount(std::string serverAuthCode, Done<> done = {});
    void UnlinkGoogleAccount(Done<> done = {});
    void LinkAppleAccount(std::string identityToken, Done<> done = {});
    void UnlinkAppleAccount(Done<> done = {});
    void LinkSteamAccount(std::string steamTicket, Done<> done = {});
    void UnlinkSteamAccount(Done<> done = {});

    /// Happens at once. It always logs out; the callback fails only when the credential could not be deleted.
    void Logout(Done<BaseAuthResult> done = {});

    /// Names a new player and then opens the game scene. A name that is taken is tried again with two more digits;
    /// any other failure goes to `onRefused`. The profile module's cached name stays as it is.
    void UpdateDisplayName(std::string displayName, Callback<const QuobError&> onRefused = {});

    /// Offers one fixed name, at once.
    void PromptForNameSelection(Callback<const std::string&> onNameSelected) const { onNameSelected("Shadow Storm"); }
    /// Only the service can tell, when the name is set.
    bool IsNameTaken(std::string_view /*name*/) const { return false; }

private:
    void Init() override;
    /// Asked anew each time, since a test may start another game with assets of its own.
    static const AuthData& Settings();

    /// How every login ends.
    Reply<CompletedLogin> Finish(AnyCredential credential, Done<QuobLoginResult> done);
    void LoginPostProcess(const QuobLoginResult& result, const CompletedLogin& completed);

    FabAuth* fab_ = nullptr;
};
using IAuth = QuobAuthModule;

}  // namespace vq
