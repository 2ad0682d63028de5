#pragma once

#include "game/accounts/auth/credential.h"
#include "game/backend/core/quob_result.h"
#include "protocol/accounts/login.h"
#include "protocol/economy/catalog_item.h"

namespace vq {

struct QuobMailLoginRequest {
    std::string Mail;
    std::string Password;
};

struct QuobUserNameLoginRequest {
    std::string UserName;
    std::string Password;
};

struct QuobMailRegistrationRequest {
    std::string Mail;
    std::string UserName;
    std::string Password;
    std::string DisplayName;
};

struct QuobUserNameRegistrationRequest {
    std::string UserName;
    std::string Password;
    std::string DisplayName;
};

struct QuobLoginWithPlaystationRequest {
    std::string AuthCode;
    std::optional<int> IssuerId;
    std::string RedirectUri;
};

struct BaseAuthResult : QuobBaseResult {
    std::string ProfileID;  ///< Empty after a logout.
};

struct QuobLoginResult : BaseAuthResult {
    bool IsNew = false;  ///< Never after a login by password.
    LoginResult Result;
    std::optional<AnyCredential> Credential;  ///< Only with `AuthData::AutoLogin`.
    CatalogListing ItemsResult;
    TextMap<std::string> ItemsCategoryData;
};

}  // namespace vq
