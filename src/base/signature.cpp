/*
 * Wraps libsodium's detached signatures. The signing side rebuilds the key pair from the secret on
 * each call, so no key is kept between calls, while Verify needs just the public half.
 */
#include "base/signature.h"

#include <sodium.h>

#include "base/crypto.h"

namespace vq::Signature {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

struct KeyPair {
    // The call takes no length and reads crypto_sign_SEEDBYTES bytes, so Digest must return at
    // least that many. The temporary digest lives until the call is over.
    explicit KeyPair(std::string_view secret) { crypto_sign_seed_keypair(open, hidden, Bytes(Digest(secret))); }

    unsigned char open[crypto_sign_PUBLICKEYBYTES];
    unsigned char hidden[crypto_sign_SECRETKEYBYTES];
};

}  // namespace

std::string PublicKey(std::string_view secret) {
    const KeyPair keys(secret);
    return {std::begin(keys.open), std::end(keys.open)};
}

std::string Sign(std::string_view message, std::string_view secret) {
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, Bytes(message), message.size(), KeyPair(secret).hidden);
    return {std::begin(signature), std::end(signature)};
}

bool Verify(std::string_view message, std::string_view signature, std::string_view publicKey) {
    // The sizes are compared first because libsodium reads fixed lengths from both pointers and
    // would run past the end of a shorter text.
    return signature.size() == crypto_sign_BYTES && publicKey.size() == crypto_sign_PUBLICKEYBYTES &&
           crypto_sign_verify_detached(Bytes(signature), Bytes(message), message.size(), Bytes(publicKey)) == 0;
}

}  // namespace vq::Signature
