#pragma once

#include "server/cloud/call.h"

namespace vq::server {

/// Empty until the player has chosen one.
std::string DisplayNameOf(Call& call, std::string_view profile);

/// Refuses a name that is malformed, and with `NameNotAvailable` one that is another player's.
void SetDisplayName(Call& call, std::string_view profile, const std::string& name);

/// Names the player `prefix` and digits.
void GenerateDisplayName(Call& call, std::string_view profile, std::string_view prefix);

}  // namespace vq::server
