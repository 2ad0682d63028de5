#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"

namespace vq {

std::string RandomBytes(size_t count);
/// Lower-case hexadecimal.
std::string ToHex(std::string_view bytes);
/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
/// A 32-byte cryptographic hash (BLAKE2b).
std::string Digest(std::string_view bytes);

/// Encrypts and authenticates what this installation stores.
class SecretKey {
public:
    /// Reads the key from `file`, which is made on first use and is readable only by its owner.
    explicit SecretKey(const Path& file);

    std::string Seal(std::string_view plain) const;
    /// None when `sealed` was changed, cut short, or sealed with another key.
    std::optional<std::string> Open(std::string_view sealed) const;

private:
    std::string bytes_;
};

}  // namespace vq
