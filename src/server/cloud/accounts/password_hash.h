#pragma once

#include <string>
#include <string_view>

namespace vq::server {

/// Argon2id with a salt of its own. Both take tens of milliseconds, so they belong in a call's read step.
std::string HashPassword(std::string_view password);
bool PasswordMatches(std::string_view password, const std::string& hash);

}  // namespace vq::server
