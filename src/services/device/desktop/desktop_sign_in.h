#pragma once

#include <deque>

#include "services/device/account_sign_in.h"
#include "services/device/games_service.h"

namespace vq {

/// A desktop has no games service, so its sign-ins fail unless `outcomes` says otherwise.
class DesktopGamesService : public GamesService {
public:
    std::deque<SignInStatus> outcomes;  ///< Of the coming sign-ins.
    std::string displayName = "Meadow Rider";

    void Activate() override { active_ = true; }
    void Authenticate(Callback<SignInStatus> done) override;
    void ManuallyAuthenticate(Callback<SignInStatus> done) override { Authenticate(std::move(done)); }
    bool IsAuthenticated() const override { return authenticated_; }
    std::string DisplayName() const override { return authenticated_ ? displayName : ""; }
    void RequestServerSideAccess(Callback<const std::string&> done) override;

private:
    bool active_ = false;
    bool authenticated_ = false;
};

/// The account is a secret in the key store, so a sign-in needs nothing of the player and usually succeeds.
class DesktopAccountSignIn : public AccountSignIn {
public:
    std::deque<AccountSignInResult::Outcome> outcomes;  ///< Of the coming sign-ins.

    void SignInSilently(Callback<const AccountSignInResult&> done) override { SignIn(std::move(done)); }
    void SignIn(Callback<const AccountSignInResult&> done) override;

    /// A fresh server auth code. Throws `InputError` when the key store cannot be written.
    static std::string AuthCode();

private:
    AccountSignInResult Attempt();
};

}  // namespace vq
