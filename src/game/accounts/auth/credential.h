#pragma once

#include <variant>

#include "base/fields.h"

namespace vq {

enum class CredentialType {
    NONE,
    DEVICE_ID,
    CUSTOM_ID,
    PASSWORD,
    GOOGLE,
    FACEBOOK,
    STEAM,
    APPLE,
    OPEN_ID,
    PLAYSTATION
};

/// What it takes to repeat a login.
struct BaseCredential {
    CredentialType Type{};
    RECORD(BaseCredential, Type);
};

template <CredentialType Kind>
struct CredentialOf : BaseCredential {
    CredentialOf() : BaseCredential{Kind} {}
};

struct DeviceIDCredential : CredentialOf<CredentialType::DEVICE_ID> {
    std::string DeviceID;
    RECORD(DeviceIDCredential, DeviceID);
};

struct CustomIDCredential : CredentialOf<CredentialType::CUSTOM_ID> {
    std::string CustomID;
    RECORD(CustomIDCredential, CustomID);
};

/// Has either `Mail` or `Username`.
struct PasswordCredential : CredentialOf<CredentialType::PASSWORD> {
    std::string Mail;
    std::string Password;
    std::string Username;
    RECORD(PasswordCredential, Mail, Password, Username);
};

struct GoogleCredential : CredentialOf<CredentialType::GOOGLE> {
    std::string AuthCode;
    RECORD(GoogleCredential, AuthCode);
};

struct FacebookCredential : CredentialOf<CredentialType::FACEBOOK> {
    std::string AccessToken;
    RECORD(FacebookCredential, AccessToken);
};

struct SteamCredential : CredentialOf<CredentialType::STEAM> {
    std::string SteamTicket;
    RECORD(SteamCredential, SteamTicket);
};

struct AppleCredential : CredentialOf<CredentialType::APPLE> {
    std::string IdentityToken;
    RECORD(AppleCredential, IdentityToken);
};

struct OpenIDCredential : CredentialOf<CredentialType::OPEN_ID> {
    std::string ConnectionID;
    std::string IDToken;
    RECORD(OpenIDCredential, ConnectionID, IDToken);
};

struct PlaystationCredential : CredentialOf<CredentialType::PLAYSTATION> {
    std::string AuthCode;
    std::optional<int> IssuerId;
    std::string RedirectUri;
    RECORD(PlaystationCredential, AuthCode, IssuerId, RedirectUri);
};

using AnyCredential =
    std::variant<DeviceIDCredential, CustomIDCredential, PasswordCredential, GoogleCredential, FacebookCredential,
                 SteamCredential, AppleCredential, OpenIDCredential, PlaystationCredential>;

/// The credential of the last login, in the data folder. Its secret fields are stored only in protected form.
class Credential {
public:
    static constexpr std::string_view CredentialKey = "Credential.json";

    /// These two throw `InputError` when the file system fails.
    static void Save(const AnyCredential& credential);
    static void Clear();

    /// None without a file, and for one that is damaged or from another installation.
    template <std::derived_from<BaseCredential> T>
    static std::optional<T> Get() {
        T credential;
        return Read(TypeOf<T>(), &credential) ? std::optional(credential) : std::nullopt;
    }
    static bool Exist() { return Get<BaseCredential>().has_value(); }

private:
    static bool Read(const Type& type, void* credential);
};

}  // namespace vq
