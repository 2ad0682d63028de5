/*
 * Plays the games service and the account sign-in on a desktop, taking results from the scripted
 * `outcomes` or a default, and answering a frame later. Auth codes are identity tokens signed with
 * secrets from the key store.
 */
#include "services/device/desktop/desktop_sign_in.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/device/device.h"
#include "protocol/accounts/identity_token.h"
#include "services/device/desktop/later.h"
#include "services/device/key_store.h"

namespace vq {
namespace {

using Outcome = AccountSignInResult::Outcome;

/// Shows that this device holds the secret, and gives nothing of it away.
std::string Vouch(IdentityProvider provider, std::string_view secretName) {
    return IdentityToken{.Provider = provider, .Issued = Device::Now()}.Sign(KeyStore::Secret(secretName));
}

}  // namespace

void DesktopGamesService::Authenticate(Callback<SignInStatus> done) {
    // Without `Activate` the sign-in fails and no scripted outcome is used up. With the script
    // empty, a repeat keeps the present state: signed in stays signed in.
    const SignInStatus status =
        active_ ? NextOutcome(outcomes, authenticated_ ? SignInStatus::Success : SignInStatus::InternalError)
                : SignInStatus::InternalError;
    Later([=, this] {
        authenticated_ = status == SignInStatus::Success;
        done(status);
    });
}

void DesktopGamesService::RequestServerSideAccess(Callback<const std::string&> done) {
    std::string code;
    try {
        // A key that cannot be stored gives the same empty code as nobody signed in, plus a log
        // entry.
        if (authenticated_) code = Vouch(IdentityProvider::GooglePlayGames, "games");
    } catch (const InputError& error) {
        Log::Error("{}", error.what());
    }
    Later([=] { done(code); });
}

void DesktopAccountSignIn::SignIn(Callback<const AccountSignInResult&> done) {
    // The attempt is made now, so an outcome is taken at the call; only the answer waits.
    Later([done, result = Attempt()] { done(result); });
}

std::string DesktopAccountSignIn::AuthCode() {
    return Vouch(IdentityProvider::Google, "account");
}

AccountSignInResult DesktopAccountSignIn::Attempt() {
    const Outcome outcome = NextOutcome(outcomes, Outcome::SignedIn);
    if (outcome != Outcome::SignedIn) return {.outcome = outcome, .status = "Error", .message = "Nobody signed in"};
    try {
        return {outcome, "Rider", configuration.RequestAuthCode ? AuthCode() : ""};
    } catch (const InputError& error) {
        return {.outcome = Outcome::Refused, .status = "InternalError", .message = error.what()};
    }
}

}  // namespace vq
