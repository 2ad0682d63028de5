// Logins and links by device id, custom id or a provider's token.

#include "server/cloud/accounts/login.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/accounts/sign_in_rules.h"
#include "server/cloud/accounts/tickets.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

constexpr size_t kMaxTokenBytes = 4096;

/// An identity that has been proved, with what the call wants done with it.
struct Proved {
    IdentityProvider provider{};
    std::string subject;  ///< A fingerprint: a device id or a custom id is a whole login, so none is stored.
    bool insist = false;  ///< Make an account for it, or force its link.
    CombinedInfoRequest wanted;
    RECORD(Proved, provider, subject, insist, wanted);
};

// Checks that the token opens, was made for the provider that the request names, and is still
// fresh. Whether its signer is acceptable is left to the caller.
IdentityToken OpenToken(Call& call, const ProviderIdentity& identity) {
    const std::optional<IdentityToken> token = IdentityToken::Open(identity.Token);
    if (!token || token->Provider != identity.Provider)
        Refuse(ServiceCode::InvalidCredentials, "The sign-in code is not valid");
    if (!token->IsFresh(call.now))
        Refuse(ServiceCode::InvalidCredentials, "The sign-in code has expired. Is the device's clock right?");
    return *token;
}

// For providers that vouch for their players: the signer must be the public key set for that
// provider in SignInRules, and only then does the token's subject count. A provider without an
// entry there is refused before its token is opened.
std::string VerifiedSubject(Call& call, const ProviderIdentity& identity) {
    const auto& verifiers = call.Get<SignInRules>().Verifiers;
    const auto verifier = std::ranges::find(verifiers, identity.Provider, &Verifier::Provider);
    if (verifier == verifiers.end())
        Refuse(ServiceCode::ProviderNotConfigured, "This server does not offer that way to sign in");
    const IdentityToken token = OpenToken(call, identity);
    // An empty subject would make one identity of all the players whose tokens lack one.
    if (token.Signer != verifier->PublicKey || token.Subject.empty())
        Refuse(ServiceCode::InvalidCredentials, "The sign-in code is not from its provider");
    return token.Subject;
}

std::string SubjectOf(Call& call, const ProviderIdentity& identity) {
    RequireAtMost(kMaxTokenBytes, identity.Token, "The sign-in code");
    // An empty device or custom ID would otherwise become a single login shared by everyone who
    // sends none.
    if (identity.Token.empty()) Refuse(ServiceCode::InvalidParams, "The sign-in code is empty");
    switch (identity.Provider) {
        case IdentityProvider::Device:
        // Here the token is the ID itself and is not opened, so whoever knows it can log in with
        // it.
        case IdentityProvider::Custom: return identity.Token;
        // The desktop's two services are a key that the device keeps, so there the signer is the player.
        case IdentityProvider::Google:
        case IdentityProvider::GooglePlayGames: return OpenToken(call, identity).Signer;
        default: return VerifiedSubject(call, identity);
    }
}

// Only the fingerprint of the subject goes on to LogInAs, never the token. CreateAccount becomes
// `insist`.
Proved ProveLogin(Call& call, const ProviderLoginRequest& request) {
    return {request.Provider, Fingerprint(SubjectOf(call, request)), request.CreateAccount,
            request.InfoRequestParameters};
}

// ForceLink becomes `insist`, and `wanted` keeps its default because Link gathers nothing.
Proved ProveLink(Call& call, const LinkProviderRequest& request) {
    return {request.Provider, Fingerprint(SubjectOf(call, request)), request.ForceLink};
}

std::optional<std::string> OwnerOf(Call& call, const Proved& identity) {
    return call.db.One<std::string>("SELECT profile FROM identities WHERE provider = ? AND subject = ?",
                                    identity.provider, identity.subject);
}

// REPLACE removes the rows that clash with either key of the table: the subject's former owner,
// and the profile's former sign-in of the same kind. If A has device X and B has device Y,
// attaching X to B leaves the single row X for B, and A has no device sign-in any more.
void Attach(Call& call, const Proved& identity, std::string_view profile) {
    call.db.Execute("REPLACE INTO identities VALUES (?, ?, ?)", identity.provider, identity.subject, profile);
}

LoginResult LogInAs(Call& call, const Proved& identity) {
    if (const auto owner = OwnerOf(call, identity)) return LogIn(call, *owner, identity.wanted);
    if (!identity.insist) Refuse(ServiceCode::AccountNotFound, "There is no account for this sign-in");
    const std::string profile = CreateProfile(call);
    // The profile must exist first, as the row refers to it. Attaching before LogIn lets the
    // gathered account information list this provider.
    Attach(call, identity, profile);
    LoginResult result = LogIn(call, profile, identity.wanted);
    // LogIn sets this to false for every login, so it is corrected here.
    result.NewlyCreated = true;
    return result;
}

void Link(Call& call, const Proved& identity) {
    // Not even an operator may add a way into another player's account.
    const std::string& profile = call.caller;
    const auto owner = OwnerOf(call, identity);
    // Linking the same sign-in again succeeds without a change. An identity without an owner never
    // compares equal to a profile.
    if (owner == profile) return;
    // Without `insist` both kinds of clash are refused, so the REPLACE in Attach then has nothing
    // to remove. With it, the clashing rows are dropped without a refusal.
    if (!identity.insist) {
        if (owner) Refuse(ServiceCode::IdentityClaimed, "That sign-in belongs to another player");
        if (call.db.Any("SELECT 1 FROM identities WHERE profile = ? AND provider = ?", profile, identity.provider))
            Refuse(ServiceCode::AlreadyLinked, "Another sign-in of that kind is linked already");
    }
    Attach(call, identity, profile);
}

void Unlink(Call& call, const UnlinkProviderRequest& request) {
    if (!call.db.Execute("DELETE FROM identities WHERE profile = ? AND provider = ?", call.caller, request.Provider))
        Refuse(ServiceCode::NotLinked, "No sign-in of that kind is linked");
}

}  // namespace

void AddIdentities(Features& features) {
    features.Load<SignInRules>("SignIn");
    // The primary key gives a sign-in one owner at most, and the UNIQUE pair gives a player one
    // sign-in of each kind.
    features.Migrate("identities", {R"(
        CREATE TABLE identities (
            provider INTEGER NOT NULL,
            subject TEXT NOT NULL,
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            PRIMARY KEY (provider, subject),
            UNIQUE (profile, provider)
        ) WITHOUT ROWID)"});
    // Proving the identity needs no write, so it is the reading half, and its result is handed to
    // the writing half. Anyone may call it, since a player has no ticket before logging in.
    features.ReadThenWrite(ServiceCalls::LoginWithProvider, Right::Anyone, ProveLogin, LogInAs);
    features.ReadThenWrite(ServiceCalls::LinkProvider, Right::Owner, ProveLink, Link);
    features.Write(ServiceCalls::UnlinkProvider, Right::Owner, Unlink);
}

}  // namespace vq::server
