#include "game/accounts/auth/credential.h"

#include "base/error.h"
#include "game/backend/core/device_storage.h"
#include "services/device/key_store.h"

namespace vq {
namespace {

/// Each of these is enough to log in with.
bool IsSecret(std::string_view field) {
    constexpr std::string_view kSecrets[] = {"DeviceID",    "CustomID",    "Password",      "AuthCode",
                                             "AccessToken", "SteamTicket", "IdentityToken", "IDToken"};
    return std::ranges::count(kSecrets, field) > 0;
}

}  // namespace

void Credential::Save(const AnyCredential& credential) {
    Json stored = std::visit([](const auto& kind) { return ToJson(kind); }, credential);
    for (auto& [field, value] : stored.AsMap()) {
        if (IsSecret(field)) value = KeyStore::Protect(value.AsText());
    }
    DeviceStorage::SaveJsonToDisk(stored, CredentialKey);
}

void Credential::Clear() {
    DeviceStorage::Delete(CredentialKey);
}

bool Credential::Read(const Type& type, void* credential) {
    try {
        Json stored = Json::Parse(DeviceStorage::ReadText(CredentialKey));
        for (auto& [field, value] : stored.AsMap()) {
            if (!IsSecret(field)) continue;
            std::optional<std::string> secret = KeyStore::Unprotect(value.AsText());
            if (!secret) return false;
            value = std::move(*secret);
        }
        Reader(Reader::Rules::Lenient).Read(type, credential, stored);
        return true;
    } catch (const InputError&) {
        return false;
    }
}

}  // namespace vq
