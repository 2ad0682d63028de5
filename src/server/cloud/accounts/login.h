#pragma once

#include "protocol/accounts/login.h"
#include "server/cloud/call.h"

namespace vq::server {

/// Where every kind of login ends, once it knows the player: refuses a banned one, issues the ticket and gathers
/// what was asked for.
LoginResult LogIn(Call& call, const std::string& profile, const CombinedInfoRequest& wanted);

}  // namespace vq::server
