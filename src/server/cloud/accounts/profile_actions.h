#pragma once

#include "protocol/profile_events.h"
#include "server/cloud/call.h"

namespace vq::server {

/// Carries out one kind of action that a feature other than the accounts knows, for `Call::profile`.
using ProfileAction = void (*)(Call& call, const ProfileEvent& action);
/// At the start: lets the feature that knows the kind carry it out.
void AddProfileAction(Features& features, ProfileEventType kind, ProfileAction action);

/// Carries out a list of actions from the title's data for one player, on the server's own authority.
void RunProfileActions(Call& call, std::string_view profile, const ProfileEventContainer& actions);

/// How deep functions that run action lists that run functions may go: a loop in the title's data would never end.
inline constexpr int kMostNestedFunctions = 8;
/// Runs a server function inside this call, with no test of rights. The body's own `ProfileID` counts for nothing.
/// Refuses, and so undoes the call, beyond `kMostNestedFunctions`.
void RunFunction(Call& call, std::string_view name, std::string_view requestJson);

}  // namespace vq::server
