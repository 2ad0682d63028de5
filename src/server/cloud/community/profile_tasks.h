#pragma once

#include "protocol/community/tasks.h"
#include "server/cloud/community/task_engine.h"

namespace vq::server {

/// The tasks that a player holds from a pool, with their states, when the period of their draw ends (none for one
/// that never ends), and how they count and pay.
struct HeldPoolTasks {
    std::vector<QuobProfileTask> tasks;
    std::optional<Date> ends;
    TaskRules rules;
};

/// Refuses an unknown pool, or one with nothing to hand out.
const ProfilePeriodTasksData& RequireTasksPool(const Call& call, std::string_view id);

/// The tasks drawn from the pool `poolID` for `Call::profile` under `holder`, a key of their own: drawn anew at the
/// start of each of the pool's periods. Each holder keeps its own draw and progress; what the tasks do counts against
/// the pool, whichever holder drew them.
HeldPoolTasks HoldPoolTasks(Call& call, std::string_view holder, std::string_view poolID,
                            const ProfilePeriodTasksData& pool);

}  // namespace vq::server
