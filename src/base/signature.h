#pragma once

#include <string>
#include <string_view>

/// Proof that a message comes from whoever holds a secret, which can be checked without knowing it (Ed25519).
namespace vq::Signature {

/// The key that checks what `secret` signs. The secret is any random bytes.
std::string PublicKey(std::string_view secret);
std::string Sign(std::string_view message, std::string_view secret);
bool Verify(std::string_view message, std::string_view signature, std::string_view publicKey);

}  // namespace vq::Signature
