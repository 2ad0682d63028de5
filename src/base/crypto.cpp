/*
 * Wraps libsodium's random bytes, text encodings, hash and secret-key encryption in strings. A
 * sealed text is a nonce followed by the authenticated box, so `Open` needs only the key besides.
 */
#include "base/crypto.h"

#include <sodium.h>

#include "base/error.h"

namespace vq {
namespace {

constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kSealOverhead = kNonceSize + crypto_secretbox_MACBYTES;

void StartSodium() {
    // The static runs this once, even with several threads. A result of 1 means that sodium was
    // already started.
    static const bool started = sodium_init() >= 0;
    VQ_ASSERT(started);
}

// An empty view may hold a null pointer, so it is swapped for a valid one.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string RandomBytes(size_t count) {
    StartSodium();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text(bytes.size() * 2, '\0');
    // The extra byte is sodium's closing zero, which lands on the string's own terminator.
    sodium_bin2hex(text.data(), text.size() + 1, In(bytes), bytes.size());
    return text;
}

std::string ToBase64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), kBase64) - 1, '\0');
    sodium_bin2base64(text.data(), text.size() + 1, In(bytes), bytes.size(), kBase64);
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    size_t size = 0;
    // Without a pointer for the end of parsing, sodium also refuses text with leftover characters.
    if (!text.empty() &&
        sodium_base642bin(Out(bytes), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr, kBase64) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

std::string Digest(std::string_view bytes) {
    StartSodium();
    std::string hash(crypto_generichash_BYTES, '\0');
    crypto_generichash(Out(hash), hash.size(), In(bytes), bytes.size(), nullptr, 0);
    return hash;
}

SecretKey::SecretKey(const Path& file) {
    StartSodium();
    if (std::filesystem::exists(file)) {
        // An unreadable file counts as empty, so like one of the wrong size it is set aside and a
        // new key made. What was sealed with the old key then no longer opens.
        bytes_ = ReadFile(file).value_or("");
        if (bytes_.size() == crypto_secretbox_KEYBYTES) return;
        SetAside(file, "it holds no key");
    }
    bytes_ = RandomBytes(crypto_secretbox_KEYBYTES);
    ReplaceFile(file, bytes_);
}

std::string SecretKey::Seal(std::string_view plain) const {
    // A fresh nonce each time makes equal texts seal differently, and a nonce must not be used
    // twice with one key.
    std::string sealed = RandomBytes(kNonceSize);
    sealed.resize(plain.size() + kSealOverhead);
    crypto_secretbox_easy(Out(sealed) + kNonceSize, In(plain), plain.size(), In(sealed), In(bytes_));
    return sealed;
}

std::optional<std::string> SecretKey::Open(std::string_view sealed) const {
    // Must come before the subtraction, which would wrap around for shorter input. Exactly the
    // overhead is a sealed empty text.
    if (sealed.size() < kSealOverhead) return std::nullopt;
    std::string plain(sealed.size() - kSealOverhead, '\0');
    const std::string_view box = sealed.substr(kNonceSize);
    if (crypto_secretbox_open_easy(Out(plain), In(box), box.size(), In(sealed), In(bytes_)) != 0) return std::nullopt;
    return plain;
}

}  // namespace vq
