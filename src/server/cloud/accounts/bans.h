#pragma once

#include "server/cloud/call.h"

namespace vq::server {

/// Refuses, with the reason, while a ban holds.
void RequireNotBanned(Call& call, const std::string& profile);

}  // namespace vq::server
