#pragma once

#include "protocol/accounts/profile_entity.h"
#include "server/cloud/call.h"

namespace vq::server {

/// A player as the caller may see them. Of one who is gone, only `ProfileID` means anything.
ProfileEntity DescribeProfile(Call& call, const std::string& profile, const QuobProfileConstraints& constraints);

AvatarInfo AvatarOf(Call& call, std::string_view profile);

}  // namespace vq::server
