#pragma once

#include <string>

#include "base/callback.h"

namespace vq {

struct AccountSignInConfiguration {
    std::string WebClientId;
    bool RequestAuthCode = false;
    bool RequestIdToken = false;
    bool UseGameSignIn = false;
    bool HidePopups = false;
};

struct AccountSignInResult {
    enum class Outcome {
        SignedIn,
        Canceled,
        Refused,      ///< With a `status` and a `message`.
        Unexplained,  ///< Failed, with only a `message`.
        Broken,       ///< Failed for a reason that has nothing to do with signing in.
    };

    Outcome outcome{};
    std::string displayName;
    std::string authCode;  ///< A secret. Empty unless the configuration asks for it.
    std::string status;
    std::string message;
};

/// Signs the player in with an account of the device.
class AccountSignIn {
public:
    virtual ~AccountSignIn() = default;

    AccountSignInConfiguration configuration;

    virtual void SignInSilently(Callback<const AccountSignInResult&> done) = 0;
    /// May ask the player.
    virtual void SignIn(Callback<const AccountSignInResult&> done) = 0;
};

}  // namespace vq
