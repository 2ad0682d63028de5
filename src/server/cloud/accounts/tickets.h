#pragma once

#include "server/cloud/call.h"

namespace vq::server {

/// A random secret that stands for the player in later calls. Only its hash is stored.
std::string IssueTicket(Call& call, std::string_view profile);

/// Makes the ticket's owner the caller. False for a ticket that is forged, ended or expired.
bool Authenticate(Call& call, std::string_view ticket);

/// Signs the player out everywhere.
void EndTickets(Call& call, std::string_view profile);

/// How a secret that is itself random is stored and looked up.
std::string Fingerprint(std::string_view secret);

}  // namespace vq::server
