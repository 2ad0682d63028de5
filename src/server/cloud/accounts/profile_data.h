#pragma once

#include "protocol/accounts/profile_data.h"
#include "server/cloud/call.h"

namespace vq::server {

/// These two are the server's own way in, and heed none of the limits that players have.
std::optional<std::string> ReadProfileData(Call& call, std::string_view profile, std::string_view key);
void WriteProfileData(Call& call, std::string_view profile, std::string_view key, std::string_view value);

/// All of a profile's data that the caller may see.
TextMap<UserDataRecord> VisibleProfileData(Call& call, std::string_view profile);

}  // namespace vq::server
