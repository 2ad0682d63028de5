#pragma once

#include "protocol/community/tasks.h"
#include "server/cloud/call.h"

namespace vq::server {

/// How one container of tasks (the achievements, or one pool) counts and pays, for `Call::profile`. Every change is
/// made in the call's transaction, so a reward is paid once however many calls race for it.
struct TaskRules {
    std::string container;  ///< Whose states these are: "QuobAchievements", or a pool's id.
    bool automaticReward = false;
    /// A pool's task pays once in each of these periods, however often it is drawn.
    std::optional<DatePeriod> payPeriod;
};

/// The task with the player's state: progress, what was paid, and whether their level opens it.
void AttachState(Call& call, const TaskRules& rules, QuobTask& task);
/// The same for many tasks of the container, in a few reads.
void AttachStates(Call& call, const TaskRules& rules, const std::vector<QuobTask*>& tasks);

/// Adds points (`ADD`, more than 0) or sets the count (`UPDATE`, 0 or more). Completing runs the task's actions, or
/// each completed tier's, and pays at once with `automaticReward`. `task` comes with its state and leaves with the new.
FunctionModifyTaskResult<QuobTask> ModifyPoints(Call& call, const TaskRules& rules, QuobTask& task, int points,
                                                ModifyMethod method);

/// Pays what is reached and unpaid: a task's reward, or every reached tier's at once.
GrantRewardResult PickupReward(Call& call, const TaskRules& rules, QuobTask& task);

/// Clears the progress. What was paid stays paid.
void ResetProgress(Call& call, const TaskRules& rules, QuobTask& task);

/// Forgets the progress of every task of the container, for a new draw.
void ClearProgress(Call& call, std::string_view container);

/// Whether the player has something to collect.
bool HasRewardToCollect(const QuobTask& task);

/// For loading: throws `InputError` for a task that cannot be counted or paid. `where` names the document.
void CheckTasks(const Features& features, const std::vector<const QuobTask*>& tasks, const RewardDelivery& delivery,
                std::string_view where);

void AddTaskStates(Features& features);

}  // namespace vq::server
