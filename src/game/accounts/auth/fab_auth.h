#pragma once

#include "game/accounts/auth/auth_models.h"
#include "game/backend/core/fab_executer.h"
#include "protocol/accounts/post_login.h"

namespace vq {

/// All that a login brings.
struct CompletedLogin {
    LoginResult login;  ///< Its `NewlyCreated` is the post-login function's verdict.
    FunctionPostLoginResult postLogin;
};

/// The service's account calls. A login is a chain: the login itself, the post-login function and, if so configured,
/// the catalogue. Its ticket is adopted only at the end, so nobody is ever logged in without a profile.
class FabAuth : public FabExecuter {
public:
    using LoginReply = Reply<CompletedLogin>;

    bool IsLoggedIn() const;
    /// Forgets the ticket, and then asks the service to end it, without waiting: whether that works changes nothing
    /// here.
    void Logout();

    void LoginWithMailAndPassword(const QuobMailLoginRequest& request, LoginReply reply);
    /// The same; `deviceid` is not used.
    void LoginWithMailAndPasswordid(const QuobMailLoginRequest& request, const TextMap<std::string>& /*deviceid*/,
                                    LoginReply reply) {
        LoginWithMailAndPassword(request, reply);
    }
    void LoginWithUserNameAndPassword(const QuobUserNameLoginRequest& request, LoginReply reply);

    /// These make an account for an identity that has none.
    void LoginWithDevice(LoginReply reply);
    void LoginWithCustomID(std::string id, LoginReply reply) { Login({Custom, id}, reply); }
    void LoginWithGoogle(std::string serverAuthCode, LoginReply reply) { Login({Google, serverAuthCode}, reply); }
    void LoginWithGooglePlayGames(std::string serverAuthCode, LoginReply reply) {
        Login({GooglePlayGames, serverAuthCode}, reply);
    }
    void LoginWithSteam(std::string steamTicket, LoginReply reply) { Login({Steam, steamTicket}, reply); }
    void LoginWithFacebook(std::string accessToken, LoginReply reply) { Login({Facebook, accessToken}, reply); }
    void LoginWithApple(std::string identityToken, LoginReply reply) { Login({Apple, identityToken}, reply); }
    void LoginWithOpenID(std::string connectionID, std::string IDToken, LoginReply reply) {
        Login({OpenID, IDToken, connectionID}, reply);
    }
    void LoginWithPlaystation(std::string authCode, std::optional<int> issuerId, std::string redirectUri,
                              LoginReply reply) {
        Login({Playstation, authCode, {}, issuerId, redirectUri}, reply);
    }

    /// Makes and welcomes the account, and does not log in to it.
    void RegisterWithMailAndPassword(const QuobMailRegistrationRequest& request, Reply<RegisterUserResult> reply);
    void SendPasswordRecovery(std::string mail, Reply<> reply);
    void UpdateDisplayName(std::string displayName, Reply<> reply);

    /// None of these takes an identity from another player.
    void LinkFacebookAccount(std::string accessToken, Reply<> reply) { Link({Facebook, accessToken}, reply); }
    void LinkAppleAccount(std::string identityToken, Reply<> reply) { Link({Apple, identityToken}, reply); }
    void LinkGoogleAccount(std::string serverAuthCode, Reply<> reply) { Link({Google, serverAuthCode}, reply); }
    void LinkSteamAccount(std::string steamTicket, Reply<> reply) { Link({Steam, steamTicket}, reply); }
    void LinkDevice(std::string deviceId, Reply<> reply) { Link({IdentityProvider::Device, deviceId}, reply); }

    void UnlinkFacebookAccount(Reply<> reply) { Unlink(Facebook, reply); }
    void UnlinkAppleAccount(Reply<> reply) { Unlink(Apple, reply); }
    void UnlinkGoogleAccount(Reply<> reply) { Unlink(Google, reply); }
    void UnlinkSteamAccount(Reply<> reply) { Unlink(Steam, reply); }

private:
    using enum IdentityProvider;

    void Login(const ProviderIdentity& identity, LoginReply reply);
    void Link(const ProviderIdentity& identity, Reply<> reply);
    void Unlink(IdentityProvider provider, Reply<> reply);

    CombinedInfoRequest GetLoginRequestParams() const;
    FunctionPostLoginRequest PostLoginRequest(std::string profileID, bool newlyCreated) const;
    /// The steps that follow the login itself.
    Reply<LoginResult> PostAuthProccess(LoginReply reply);
    void Complete(CompletedLogin completed, LoginReply reply);
};
using IFabAuth = FabAuth;

}  // namespace vq
