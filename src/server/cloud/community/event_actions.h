#pragma once

#include "protocol/community/events.h"
#include "server/cloud/call.h"

namespace vq::server {

/// Carries out one of a live event's actions, which change the whole title. Throws what refuses it.
void RunTaskAction(Call& call, const TaskEvent& action);

/// Throws `InputError`, naming `where`, unless the action reads as its settings and names what exists.
void CheckTaskAction(const Features& features, const TaskEvent& action, std::string_view where);

}  // namespace vq::server
