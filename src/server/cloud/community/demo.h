#pragma once

#include "server/cloud/call.h"

namespace vq::server {

/// Puts the title's demo riders and their chat into a database that has never had them: a later call does nothing.
/// The riders have no way to log in.
void SeedDemo(Call& call);

}  // namespace vq::server
