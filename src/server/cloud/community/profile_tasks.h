#pragma once

#include "protocol/community/tasks.h"
#include "server/cloud/community/task_engine.h"

namespace vq::server {

/// The tasks that a player holds from a pool, with their states, and when the period of their draw ends (none for one
/// that never ends).
struct HeldPoolTasks {
    std::vector<QuobProfileTask> tasks;
    std::optional<Date> ends;
};

/// Refuses an unknown pool, or one with nothing to hand out.
const ProfilePeriodTasksData& RequireTasksPool(const Call& call, std::string_view id);

/// The tasks drawn from `pool` for `Call::profile` under `holder`, a key of their own: drawn anew at the start of each
/// of the pool's periods. Each holder keeps its own draw and progress.
HeldPoolTasks HoldPoolTasks(Call& call, std::string_view holder, const ProfilePeriodTasksData& pool);

/// How the tasks of `holder` count and pay.
TaskRules PoolRules(std::string_view holder, const ProfilePeriodTasksData& pool);

}  // namespace vq::server
