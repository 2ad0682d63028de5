/*
 * Writes identity tokens as text and reads them back: Base64 of the JSON statement, a dot, then
 * Base64 of the signature.
 */
#include "protocol/accounts/identity_token.h"

#include "base/crypto.h"
#include "base/error.h"
#include "base/signature.h"
#include "protocol/json_plugin.h"

namespace vq {

std::string IdentityToken::Sign(std::string_view secret) const {
    IdentityToken signedToken = *this;
    // Set before the statement is written, so that the signature covers the key too.
    signedToken.Signer = ToBase64(Signature::PublicKey(secret));
    const std::string statement = JsonPlugin::ToJson(signedToken);
    return ToBase64(statement) + '.' + ToBase64(Signature::Sign(statement, secret));
}

std::optional<IdentityToken> IdentityToken::Open(std::string_view text) {
    const std::vector<std::string_view> halves = Split(text, '.');
    if (halves.size() != 2) return std::nullopt;
    const auto decode = [](std::string_view base64) { return FromBase64(base64).value_or(""); };
    try {
        const std::string statement = decode(halves[0]);
        const auto token = JsonPlugin::FromJson<IdentityToken>(statement);
        // The check runs over the statement as it was received, not over JSON written anew, which
        // might differ from it.
        if (Signature::Verify(statement, decode(halves[1]), decode(token.Signer))) return token;
    } catch (const InputError&) {
        // Not a token at all.
    }
    return std::nullopt;
}

}  // namespace vq
