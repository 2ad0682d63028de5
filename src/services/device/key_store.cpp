/*
 * Keeps each secret in a file of its own under `keys`, sealed with the device's storage key and
 * written as Base64.
 */
#include "services/device/key_store.h"

#include "base/crypto.h"
#include "engine/device/device.h"

namespace vq {

std::string KeyStore::Secret(std::string_view name) {
    const Path file = Device::DataFolder() / "keys" / name;
    if (std::filesystem::exists(file)) {
        if (auto secret = Unprotect(ReadFile(file).value_or(""))) return *secret;
        // A file that does not open is set aside and a new secret takes its place, so whatever was
        // tied to the old one no longer matches.
        SetAside(file, "this installation's key does not open it");
    }
    const std::string secret = ToHex(RandomBytes(32));
    ReplaceFile(file, Protect(secret));
    return secret;
}

std::string KeyStore::Protect(std::string_view plain) {
    return ToBase64(Device::StorageKey().Seal(plain));
}

std::optional<std::string> KeyStore::Unprotect(std::string_view protectedText) {
    return Device::StorageKey().Open(FromBase64(protectedText).value_or(""));
}

}  // namespace vq
