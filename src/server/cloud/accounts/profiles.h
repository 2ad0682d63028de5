#pragma once

#include "server/cloud/call.h"

namespace vq::server {

/// Makes a player, with all that the features give to a new one, and returns the id.
std::string CreateProfile(Call& call);

bool ProfileExists(Call& call, std::string_view profile);
void RequireProfile(Call& call, std::string_view profile);
/// The id of the player with that name, in any letter case. Refuses when there is none.
std::string ProfileNamed(Call& call, std::string_view displayName);

void SetOperator(Call& call, std::string_view idOrName, bool isOperator);

}  // namespace vq::server
