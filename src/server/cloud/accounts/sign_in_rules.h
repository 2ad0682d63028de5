#pragma once

#include "protocol/accounts/identity_token.h"

namespace vq::server {

/// Somebody whom the host trusts to check a provider's own tokens, and to sign an `IdentityToken` for each good one.
struct Verifier {
    IdentityProvider Provider{};
    std::string PublicKey;  ///< In Base64.
    RECORD(Verifier, Provider, PublicKey);
};

struct SignInRules {
    std::vector<Verifier> Verifiers;
    RECORD(SignInRules, Verifiers);
};

}  // namespace vq::server
