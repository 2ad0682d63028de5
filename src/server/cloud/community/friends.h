#pragma once

#include "server/cloud/call.h"

namespace vq::server {

/// What other features may do with friendships, without the caller's consent and without refusing.
namespace Friendships {

/// Befriends the two both ways unless they are friends already or either has no room left.
void Befriend(Call& call, const std::string& one, const std::string& other);
/// Asks `to` on behalf of `from`, unless the rules of a request would refuse it. Whether it was sent.
bool Ask(Call& call, const std::string& from, const std::string& to);

}  // namespace Friendships

}  // namespace vq::server
