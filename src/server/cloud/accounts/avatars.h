#pragma once

#include "server/cloud/call.h"

namespace vq::server {

/// Makes an avatar available whatever its price and level. Does nothing when the player has it already.
void GrantAvatar(Call& call, std::string_view profile, std::string_view avatar);

}  // namespace vq::server
