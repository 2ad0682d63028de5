#pragma once

#include "base/fields.h"

namespace vq {

/// The ways to be known to the service without a password. `Google` is the account sign-in service, and
/// `GooglePlayGames` the games service.
enum class IdentityProvider { Device, Custom, Google, GooglePlayGames, Facebook, Steam, Apple, OpenID, Playstation };

/// A signed, short-lived statement of who somebody is with one provider. Server auth codes are these.
struct IdentityToken {
    static constexpr std::chrono::minutes kLifetime{10};

    IdentityProvider Provider{};
    std::string Subject;  ///< The player's id with the provider. A device that vouches for itself leaves it empty.
    Date Issued;
    std::string Signer;  ///< The public key, in Base64. `Sign` fills it in.
    RECORD(IdentityToken, Provider, Subject, Issued, Signer);

    std::string Sign(std::string_view secret) const;
    /// None unless `text` is a token that its `Signer` signed. Whether to trust that signer is the reader's matter.
    static std::optional<IdentityToken> Open(std::string_view text);

    /// A device's clock may be ahead of the server's by as much as it may be behind.
    bool IsFresh(Date now) const { return std::chrono::abs(now - Issued) <= kLifetime; }
};

}  // namespace vq
