#pragma once

#include "protocol/community/events.h"
#include "server/cloud/call.h"

namespace vq::server {

/// Carries out one kind of the live events' actions on the whole title.
using TitleAction = void (*)(Call& call, const TaskEvent& action);
/// At the start: lets the feature that knows the kind carry it out.
void AddTitleAction(Features& features, TaskEventType kind, TitleAction action);

/// Carries out a list of the live events' actions, on the server's own authority. A kind that no feature knows is
/// logged and skipped.
void RunTitleActions(Call& call, const TaskEventContainer& actions);

}  // namespace vq::server
