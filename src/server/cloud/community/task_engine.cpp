#include "server/cloud/community/task_engine.h"

#include <map>
#include <set>

#include "server/cloud/accounts/levels.h"
#include "server/cloud/accounts/profile_actions.h"
#include "server/cloud/allowances.h"
#include "server/cloud/economy/rewards.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

/// What is stored of one task for one player.
struct Progress {
    int step = 0;
    int tier = 0;
    bool complete = false;
    bool rewarded = false;
    std::vector<int> granted;
};

Progress Load(Call& call, std::string_view container, std::string_view task) {
    const auto row = call.db.One<int, int, bool, bool, std::vector<int>>(
        "SELECT step, tier, complete, rewarded, granted FROM task_states WHERE profile = ? AND container = ? AND "
        "task = ?",
        call.profile, container, task);
    if (!row) return {};
    const auto& [step, tier, complete, rewarded, granted] = *row;
    return {step, tier, complete, rewarded, granted};
}

void Store(Call& call, std::string_view container, std::string_view task, const Progress& progress) {
    call.db.Execute("REPLACE INTO task_states VALUES (?, ?, ?, ?, ?, ?, ?, ?)", call.profile, container, task,
                    progress.step, progress.tier, progress.complete, progress.rewarded, progress.granted);
}

std::optional<Allowance> PayAllowance(Call& call, const TaskRules& rules, const QuobTask& task) {
    if (!rules.payPeriod) return std::nullopt;
    return Allowance(call, "tasks/" + rules.container, task.ID, *rules.payPeriod, 1);
}

int TierGoal(const QuobTask& task, int tier) {
    return std::max(task.TierList.at(tier).StepsToComplete, 1);
}

/// The goal of a task that is not tiered: a one-shot task completes with its first point.
int Goal(const QuobTask& task) {
    return task.Type == TaskType::ONE_SHOT ? 1 : std::max(task.Steps, 1);
}

/// The tiers reached: all of a completed task, else those below the current.
int TiersReached(const QuobTask& task, const Progress& progress) {
    return progress.complete ? static_cast<int>(task.TierList.size()) : progress.tier;
}

bool IsGranted(const Progress& progress, int tier) {
    return std::ranges::find(progress.granted, tier) != progress.granted.end();
}

/// Whether everything reached is paid: a tiered task is not while a reached tier is unpaid.
bool IsRewarded(const QuobTask& task, const Progress& progress, bool paidThisPeriod) {
    if (task.Type != TaskType::TIERED) return progress.rewarded || paidThisPeriod;
    for (int tier = 0; tier < TiersReached(task, progress); ++tier)
        if (!IsGranted(progress, task.TierList[tier].Index)) return false;
    return true;
}

void Show(QuobTask& task, const Progress& progress, bool available, bool paidThisPeriod) {
    BaseTaskState state{.IsComplete = progress.complete,
                        .CurrentStep = progress.step,
                        .Rewarded = IsRewarded(task, progress, paidThisPeriod),
                        .IsAvailable = available,
                        .TierIndex = task.Type == TaskType::TIERED ? progress.tier : 0,
                        .GrantedRewards = progress.granted};
    if (task.Type == TaskType::TIERED && !task.TierList.empty()) {
        task.Steps = TierGoal(task, progress.tier);
        for (size_t tier = 0; tier < task.TierList.size(); ++tier) {
            const int index = static_cast<int>(tier);
            task.TierList[tier].CurrentSteps = index < TiersReached(task, progress) ? TierGoal(task, index)
                                               : index == progress.tier             ? progress.step
                                                                                    : 0;
        }
    }
    task.UpdateState(std::move(state));
}

void RequireOpen(Call& call, const QuobTask& task) {
    if (task.IsLevelLocking(LevelOf(call, call.profile)))
        Refuse(ErrorCode::ACTION_BLOCKED, "Your level does not open this task");
}

/// Pays the reached, unpaid part, and marks it paid. None when nothing is owed.
std::optional<GrantRewardResult> Pay(Call& call, const TaskRules& rules, const QuobTask& task, Progress& progress) {
    RewardObject owed;
    if (task.Type == TaskType::TIERED) {
        const int reached = TiersReached(task, progress);
        if (reached == 0) return std::nullopt;
        bool any = false;
        for (int tier = 0; tier < reached; ++tier) {
            const TaskTier& each = task.TierList[tier];
            if (IsGranted(progress, each.Index)) continue;
            owed = owed.MergeReward(each.Reward).MergeReward(each.AdditionalReward);
            progress.granted.push_back(each.Index);
            any = true;
        }
        if (!any) return std::nullopt;
        progress.rewarded = progress.complete;
    } else {
        if (!progress.complete || progress.rewarded) return std::nullopt;
        std::optional<Allowance> allowance = PayAllowance(call, rules, task);
        if (allowance && !allowance->Allows()) return std::nullopt;
        if (allowance) allowance->Use();
        owed = task.Reward;
        progress.rewarded = true;
    }
    GrantRewardResult paid = GrantReward(call, call.profile, owed);
    paid.OriginReward = std::move(owed);
    return paid;
}

}  // namespace

void AttachState(Call& call, const TaskRules& rules, QuobTask& task) {
    const std::optional<Allowance> allowance = PayAllowance(call, rules, task);
    Show(task, Load(call, rules.container, task.ID), !task.IsLevelLocking(LevelOf(call, call.profile)),
         allowance && !allowance->Allows());
}

void AttachStates(Call& call, const TaskRules& rules, const std::vector<QuobTask*>& tasks) {
    std::map<std::string, Progress, std::less<>> stored;
    for (auto& [task, step, tier, complete, rewarded, granted] :
         call.db.All<std::string, int, int, bool, bool, std::vector<int>>(
             "SELECT task, step, tier, complete, rewarded, granted FROM task_states WHERE profile = ? AND container = "
             "?",
             call.profile, rules.container))
        stored[task] = {step, tier, complete, rewarded, std::move(granted)};
    const int level = LevelOf(call, call.profile);
    for (QuobTask* task : tasks) {
        const auto found = stored.find(task->ID);
        const std::optional<Allowance> allowance = PayAllowance(call, rules, *task);
        Show(*task, found == stored.end() ? Progress{} : found->second, !task->IsLevelLocking(level),
             allowance && !allowance->Allows());
    }
}

FunctionModifyTaskResult<QuobTask> ModifyPoints(Call& call, const TaskRules& rules, QuobTask& task, int points,
                                                ModifyMethod method) {
    if (method == ModifyMethod::ADD ? points <= 0 : points < 0)
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT,
               method == ModifyMethod::ADD ? "Points to add must be more than 0" : "A count must be 0 or more");
    RequireOpen(call, task);
    Progress progress = Load(call, rules.container, task.ID);
    if (progress.complete) Refuse(ErrorCode::TASK_ALREADY_COMPLETED, "That task is complete already");

    FunctionModifyTaskResult<QuobTask> result;
    std::vector<const ProfileEventContainer*> actions;
    // In 64 bits, so that no count overflows before it is held to the goal.
    int64_t count = method == ModifyMethod::ADD ? int64_t(progress.step) + points : points;
    if (task.Type == TaskType::TIERED) {
        while (!progress.complete && count >= TierGoal(task, progress.tier)) {
            count -= TierGoal(task, progress.tier);
            result.CompleteTier = true;
            actions.push_back(&task.TierList[progress.tier].Events);
            if (progress.tier + 1 < static_cast<int>(task.TierList.size())) {
                ++progress.tier;
            } else {
                progress.complete = true;
                count = TierGoal(task, progress.tier);
            }
        }
    } else if (count >= Goal(task)) {
        count = Goal(task);
        progress.complete = true;
        actions.push_back(&task.Events);
    }
    progress.step = static_cast<int>(count);
    result.CompleteTask = progress.complete;
    // Stored first, since the actions may count toward this very task.
    Store(call, rules.container, task.ID, progress);
    for (const ProfileEventContainer* list : actions) RunProfileActions(call, call.profile, *list);
    if (rules.automaticReward && (result.CompleteTask || result.CompleteTier)) {
        progress = Load(call, rules.container, task.ID);
        result.RewardResult = Pay(call, rules, task, progress);
        Store(call, rules.container, task.ID, progress);
    }
    AttachState(call, rules, task);
    result.Task = task;
    return result;
}

GrantRewardResult PickupReward(Call& call, const TaskRules& rules, QuobTask& task) {
    RequireOpen(call, task);
    Progress progress = Load(call, rules.container, task.ID);
    const std::optional<Allowance> allowance = PayAllowance(call, rules, task);
    const bool paidThisPeriod = allowance && !allowance->Allows();
    if (task.Type == TaskType::TIERED) {
        if (TiersReached(task, progress) == 0) Refuse(ErrorCode::TASK_NOT_COMPLETE, "No tier of that task is reached");
        if (IsRewarded(task, progress, false)) Refuse(ErrorCode::TASK_ALREADY_REWARDED, "Those tiers are paid already");
    } else {
        if (progress.rewarded || paidThisPeriod)
            Refuse(ErrorCode::TASK_ALREADY_REWARDED, "That reward is collected already");
        if (!progress.complete) Refuse(ErrorCode::TASK_NOT_COMPLETE, "That task is not complete yet");
    }
    std::optional<GrantRewardResult> paid = Pay(call, rules, task, progress);
    VQ_ASSERT(paid && "something is owed");
    Store(call, rules.container, task.ID, progress);
    AttachState(call, rules, task);
    return std::move(*paid);
}

void ResetProgress(Call& call, const TaskRules& rules, QuobTask& task) {
    Progress progress = Load(call, rules.container, task.ID);
    progress.step = 0;
    progress.tier = 0;
    progress.complete = false;
    Store(call, rules.container, task.ID, progress);
    AttachState(call, rules, task);
}

void ClearProgress(Call& call, std::string_view container) {
    call.db.Execute("DELETE FROM task_states WHERE profile = ? AND container = ?", call.profile, container);
}

bool HasRewardToCollect(const QuobTask& task) {
    return task.IsAvailable() && task.IsRewardAvailable() && (task.IsComplete() || task.Type == TaskType::TIERED);
}

void CheckTasks(const Features& features, const std::vector<const QuobTask*>& tasks, const RewardDelivery& delivery,
                std::string_view where) {
    if (delivery.DeliveryType == RewardDeliveryType::SEND_TO_INBOX)
        throw InputError("the title's {} sends rewards to an inbox, which this server does not have", where);
    std::set<std::string> ids;
    for (const QuobTask* task : tasks) {
        const std::string at = fmt::format("{}, task '{}'", where, task->ID);
        if (task->ID.empty() || !ids.insert(task->ID).second)
            throw InputError("the title's {} needs a task id of its own", at);
        CheckReward(features, task->Reward, at);
        if (task->Type == TaskType::TIERED && task->TierList.empty())
            throw InputError("the title's {} is tiered and has no tiers", at);
        for (size_t tier = 0; tier < task->TierList.size(); ++tier) {
            const TaskTier& each = task->TierList[tier];
            if (each.Index != static_cast<int>(tier))
                throw InputError("the title's {} numbers its tiers 0, 1 and so on", at);
            CheckReward(features, each.Reward, at);
            CheckReward(features, each.AdditionalReward, at);
        }
    }
}

void AddTaskStates(Features& features) {
    features.Migrate("task_states", {R"(
        CREATE TABLE task_states (
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            container TEXT NOT NULL,
            task TEXT NOT NULL,
            step INTEGER NOT NULL,
            tier INTEGER NOT NULL,
            complete INTEGER NOT NULL,
            rewarded INTEGER NOT NULL,
            granted TEXT NOT NULL,
            PRIMARY KEY (profile, container, task)
        ) WITHOUT ROWID)"});
}

}  // namespace vq::server
