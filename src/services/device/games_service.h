#pragma once

#include <string>

#include "base/callback.h"

namespace vq {

enum class SignInStatus { Success, InternalError, Canceled };

/// A phone's games service. Like every device service, it calls back in a later frame.
class GamesService {
public:
    virtual ~GamesService() = default;

    /// Must come before a sign-in. It does no harm to repeat it.
    virtual void Activate() = 0;
    virtual void Authenticate(Callback<SignInStatus> done) = 0;
    /// The same, but it may ask the player.
    virtual void ManuallyAuthenticate(Callback<SignInStatus> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string DisplayName() const = 0;
    /// Gives a server auth code, which is a secret; an empty one when nobody is signed in.
    virtual void RequestServerSideAccess(Callback<const std::string&> done) = 0;
};

}  // namespace vq
