#pragma once

#include "protocol/accounts/levels.h"
#include "server/cloud/call.h"

namespace vq::server {

LevelInfo LevelInfoOf(Call& call, std::string_view profile);
int LevelOf(Call& call, std::string_view profile);

/// Adds `amount` times the table's multiplier, and pays each level's reward the first time that it is reached.
FunctionAddExpirienceResult AddExperience(Call& call, const std::string& profile, int amount);

}  // namespace vq::server
