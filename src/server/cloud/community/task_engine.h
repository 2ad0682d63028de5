#pragma once

#include <functional>

#include "protocol/community/tasks.h"
#include "server/cloud/call.h"

namespace vq::server {

/// Where one owner's task stands.
struct TaskProgress {
    int step = 0;  ///< The count toward the goal, or toward the current tier.
    int tier = 0;
    bool complete = false;
};

/// The tier under which what a task that is not tiered does on completion is kept.
constexpr int kWholeTask = -1;

/// What a change of the count did to a task.
struct TaskAdvance {
    TaskProgress progress;
    /// The tiers completed on the way, in order; `kWholeTask` for a task that is not tiered.
    std::vector<int> completed;
    bool completeTier = false;
    bool completeTask = false;
};

/// The tier rule of every task: `count` (the new count toward the current tier or the goal) completes the tiers that
/// it covers, each taking its own steps, and a one-shot task completes with its first point. A completed task stays
/// complete.
TaskAdvance AdvanceTask(const QuobTask& task, TaskProgress progress, int64_t count);
/// The tiers reached: all of a completed task, else those below the current.
int TiersReached(const QuobTask& task, const TaskProgress& progress);
/// The merge of the rewards of the reached tiers, in list order, for those tiers that `owed` returns a share of.
RewardObject MergeReachedTiers(const QuobTask& task, const TaskProgress& progress,
                               const std::function<std::optional<RewardObject>(const TaskTier&)>& owed);
/// Draws the progress into the task: its state, the current tier's goal as `Steps`, and each tier's count.
void ShowProgress(QuobTask& task, const TaskProgress& progress, BaseTaskState state);

/// Whose deeds a task's completion does, and how long what it did counts as done. What completing a task or a tier
/// does (its actions and its reward) happens at most once for each owner, task and tier in each period, whatever
/// resets and redraws follow.
struct TaskLedger {
    std::string owner;               ///< A profile, or a clan.
    std::string name;                ///< "QuobAchievements", a pool's id, or the clans' tasks.
    std::optional<Date> periodEnds;  ///< None: once ever.
};

/// Records that `tier` of `task` has done its actions (or been paid, with `paid`), when it has not in this period.
/// Whether it was the first time.
bool ClaimTaskDeed(Call& call, const TaskLedger& ledger, std::string_view task, int tier, bool paid);
/// The tiers of `task` (`kWholeTask` among them) paid in this period, in order.
std::vector<int> PaidTiers(Call& call, const TaskLedger& ledger, std::string_view task);

/// How one container of tasks (the achievements, or a player's draw from a pool) counts and pays, for `Call::profile`.
/// Every change is made in the call's transaction, so a reward is paid once however many calls race for it.
struct TaskRules {
    std::string container;  ///< Whose progress these are: "QuobAchievements", or a draw's holder.
    bool automaticReward = false;
    std::string ledger;              ///< What the deeds count against: "QuobAchievements", or the pool's id.
    std::optional<Date> periodEnds;  ///< None: the deeds happen once ever.
};

/// The task with the player's state: progress, what was paid, and whether their level opens it.
void AttachState(Call& call, const TaskRules& rules, QuobTask& task);
/// The same for many tasks of the container, in a few reads.
void AttachStates(Call& call, const TaskRules& rules, const std::vector<QuobTask*>& tasks);

/// Adds points (`ADD`, more than 0) or sets the count (`UPDATE`, 0 or more). Completing runs the task's actions, or
/// each completed tier's, once in the ledger's period, and pays at once with `automaticReward`. `task` comes with its
/// state and leaves with the new.
FunctionModifyTaskResult<QuobTask> ModifyPoints(Call& call, const TaskRules& rules, QuobTask& task, int points,
                                                ModifyMethod method);

/// Pays what is reached and unpaid in the period: a task's reward, or every reached tier's at once.
GrantRewardResult PickupReward(Call& call, const TaskRules& rules, QuobTask& task);

/// Clears the progress. What was done and paid stays so for the period.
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
