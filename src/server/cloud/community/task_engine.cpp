/*
 * Counts progress on tasks, runs the actions that completion brings and pays the rewards. Progress
 * is kept in `task_states` by profile and container, while what a completion did or paid is kept
 * in `task_deeds` by owner, ledger, task and tier, so clearing progress does not undo a deed. A
 * change of points loads the state, passes it through `AdvanceTask`, stores it, then claims a deed
 * before running actions or paying. Both tables are merged again to show the task to the caller.
 * The tier code relies on what `CheckTasks` enforces at loading: a tiered task has tiers, and a
 * tier's `Index` is its position.
 */
#include "server/cloud/community/task_engine.h"

#include <limits>
#include <map>
#include <set>

#include "server/cloud/accounts/levels.h"
#include "server/cloud/accounts/profile_actions.h"
#include "server/cloud/economy/rewards.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

/// What is stored of one task for one player: its progress and, from before the ledger, what was paid.
struct Stored {
    TaskProgress progress;
    // Read only for a task that is not tiered. Nothing here sets it or `granted` anew; both are
    // written back as they were loaded.
    bool rewarded = false;
    std::vector<int> granted;
};

/// The end of a period that never ends.
constexpr Date kEver = Date(Duration(std::numeric_limits<int64_t>::max()));

Stored Load(Call& call, std::string_view container, std::string_view task) {
    const auto row = call.db.One<int, int, bool, bool, std::vector<int>>(
        "SELECT step, tier, complete, rewarded, granted FROM task_states WHERE profile = ? AND container = ? AND "
        "task = ?",
        call.profile, container, task);
    // Without a row the task stands at step 0 of tier 0 with nothing paid, so a task needs no row
    // before its first change.
    if (!row) return {};
    const auto& [step, tier, complete, rewarded, granted] = *row;
    return {{step, tier, complete}, rewarded, granted};
}

void Store(Call& call, std::string_view container, std::string_view task, const Stored& stored) {
    // Replaces the whole row, so `stored` must carry the loaded `rewarded` and `granted` along
    // with the new progress. The values follow the column order of `task_states`.
    call.db.Execute("REPLACE INTO task_states VALUES (?, ?, ?, ?, ?, ?, ?, ?)", call.profile, container, task,
                    stored.progress.step, stored.progress.tier, stored.progress.complete, stored.rewarded,
                    stored.granted);
}

TaskLedger LedgerOf(const Call& call, const TaskRules& rules) {
    // Deeds go by `rules.ledger`, not by the container: two draws with different containers and
    // one ledger keep separate progress but share what has been done and paid.
    return {call.profile, rules.ledger, rules.periodEnds};
}

int TierGoal(const QuobTask& task, int tier) {
    // A goal below 1 counts as 1, so every tier that `AdvanceTask` completes uses up at least one
    // point.
    return std::max(task.TierList.at(tier).StepsToComplete, 1);
}

/// The goal of a task that is not tiered: a one-shot task completes with its first point.
int Goal(const QuobTask& task) {
    return task.Type == TaskType::ONE_SHOT ? 1 : std::max(task.Steps, 1);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

/// The tiers paid: those of the ledger's period, `paid`, and those marked so before there was a ledger.
std::vector<int> WithStoredPaid(std::vector<int> paid, const QuobTask& task, const Stored& stored) {
    // Merges without duplicates: a ledger of {0, 1} and a stored {1, 2} give {0, 1, 2}.
    for (const int tier : stored.granted)
        if (!Contains(paid, tier)) paid.push_back(tier);
    if (stored.rewarded && task.Type != TaskType::TIERED && !Contains(paid, kWholeTask)) paid.push_back(kWholeTask);
    std::ranges::sort(paid);
    return paid;
}

std::vector<int> Paid(Call& call, const TaskRules& rules, const QuobTask& task, const Stored& stored) {
    return WithStoredPaid(PaidTiers(call, LedgerOf(call, rules), task.ID), task, stored);
}

/// Whether everything reached is paid: a tiered task is not while a reached tier is unpaid.
bool IsRewarded(const QuobTask& task, const TaskProgress& progress, const std::vector<int>& paid) {
    if (task.Type != TaskType::TIERED) return Contains(paid, kWholeTask);
    // With no tier reached the loop has no turns and the answer is true, which is why
    // `PickupReward` tests for zero reached tiers first.
    for (int tier = 0; tier < TiersReached(task, progress); ++tier)
        if (!Contains(paid, task.TierList[tier].Index)) return false;
    return true;
}

void Show(QuobTask& task, const TaskProgress& progress, bool available, std::vector<int> paid) {
    const bool rewarded = IsRewarded(task, progress, paid);
    // Taken out after `IsRewarded` has looked for it, since -1 is no tier index and would
    // otherwise be listed among the granted tiers.
    std::erase(paid, kWholeTask);
    ShowProgress(task, progress, {.Rewarded = rewarded, .IsAvailable = available, .GrantedRewards = std::move(paid)});
}

void RequireOpen(Call& call, const QuobTask& task) {
    if (task.IsLevelLocking(LevelOf(call, call.profile)))
        Refuse(ErrorCode::ACTION_BLOCKED, "Your level does not open this task");
}

/// Pays the reached part that the period has not paid, and records it. None when nothing is owed.
std::optional<GrantRewardResult> Pay(Call& call, const TaskRules& rules, const QuobTask& task, const Stored& stored) {
    const TaskLedger ledger = LedgerOf(call, rules);
    const std::vector<int> paid = Paid(call, rules, task, stored);
    // Payments marked in the stored state may have no ledger row, so they are checked first;
    // `ClaimTaskDeed` then records the payment and tells whether it is the first in the period.
    const auto claim = [&](int tier) {
        return !Contains(paid, tier) && ClaimTaskDeed(call, ledger, task.ID, tier, true);
    };
    RewardObject owed;
    if (task.Type == TaskType::TIERED) {
        bool any = false;
        owed = MergeReachedTiers(task, stored.progress, [&](const TaskTier& tier) -> std::optional<RewardObject> {
            if (!claim(tier.Index)) return std::nullopt;
            // Tells a claimed tier with an empty reward from no claim at all; the merged reward
            // alone could not.
            any = true;
            return tier.Reward.MergeReward(tier.AdditionalReward);
        });
        if (!any) return std::nullopt;
    } else {
        // Completion is tested before the claim, because claiming writes the row: the other way
        // round, an unfinished task would be marked as paid.
        if (!stored.progress.complete || !claim(kWholeTask)) return std::nullopt;
        owed = task.Reward;
    }
    GrantRewardResult result = GrantReward(call, call.profile, owed);
    result.OriginReward = std::move(owed);
    return result;
}

}  // namespace

// `count` replaces the old step and is not added to it. With tiers of 5 and 10 steps, a count of
// 12 at tier 0 completes tier 0 and leaves step 7 at tier 1. A count of 20 completes both: 15
// remain after the first, and the surplus over 10 is dropped, leaving step 10 and `complete`.
TaskAdvance AdvanceTask(const QuobTask& task, TaskProgress progress, int64_t count) {
    TaskAdvance advance;
    if (progress.complete) {
        // `completed` stays empty and both flags stay false, so a caller has nothing to run or pay
        // a second time.
        advance.progress = progress;
        return advance;
    }
    if (task.Type == TaskType::TIERED) {
        while (!progress.complete && count >= TierGoal(task, progress.tier)) {
            count -= TierGoal(task, progress.tier);
            advance.completed.push_back(task.TierList[progress.tier].Index);
            if (progress.tier + 1 < static_cast<int>(task.TierList.size())) {
                ++progress.tier;
            } else {
                // `tier` stays on the last tier instead of moving past the end, since `TierGoal`
                // and `ShowProgress` still index the list with it.
                progress.complete = true;
                count = TierGoal(task, progress.tier);
            }
        }
    } else if (count >= Goal(task)) {
        count = Goal(task);
        progress.complete = true;
        advance.completed.push_back(kWholeTask);
    }
    // The count is now at most a goal, which is an int, so a large input no longer overflows here.
    progress.step = static_cast<int>(count);
    advance.progress = progress;
    advance.completeTier = task.Type == TaskType::TIERED && !advance.completed.empty();
    advance.completeTask = progress.complete;
    return advance;
}

int TiersReached(const QuobTask& task, const TaskProgress& progress) {
    // A completed task of three tiers still has `tier` 2, so the list's size is needed to get 3.
    return progress.complete ? static_cast<int>(task.TierList.size()) : progress.tier;
}

RewardObject MergeReachedTiers(const QuobTask& task, const TaskProgress& progress,
                               const std::function<std::optional<RewardObject>(const TaskTier&)>& owed) {
    RewardObject merged;
    // `owed` is called once for each reached tier, in order, and may have effects of its own:
    // `Pay` claims the deed inside it.
    for (int tier = 0; tier < TiersReached(task, progress); ++tier)
        if (std::optional<RewardObject> share = owed(task.TierList[tier])) merged = merged.MergeReward(*share);
    return merged;
}

void ShowProgress(QuobTask& task, const TaskProgress& progress, BaseTaskState state) {
    state.IsComplete = progress.complete;
    state.CurrentStep = progress.step;
    state.TierIndex = task.Type == TaskType::TIERED ? progress.tier : 0;
    if (task.Type == TaskType::TIERED && !task.TierList.empty()) {
        task.Steps = TierGoal(task, progress.tier);
        for (size_t tier = 0; tier < task.TierList.size(); ++tier) {
            const int index = static_cast<int>(tier);
            // With goals of 5, 10 and 20, at tier 1 and step 7, the tiers show 5, 7 and 0. Once
            // the task is complete, each tier shows its own goal.
            task.TierList[tier].CurrentSteps = index < TiersReached(task, progress) ? TierGoal(task, index)
                                               : index == progress.tier             ? progress.step
                                                                                    : 0;
        }
    }
    task.UpdateState(std::move(state));
}

// A new row or a taken-over one counts as a change and gives true; a row whose period still runs
// fails the `WHERE`, changes nothing and gives false. A deed without a period end is stored with
// `kEver`, so it is not taken over. As `paid` is part of the key, actions and payment are claimed
// separately.
bool ClaimTaskDeed(Call& call, const TaskLedger& ledger, std::string_view task, int tier, bool paid) {
    // A row of a period that has ended is taken over for the new one.
    return call.db.Execute(
               "INSERT INTO task_deeds VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT DO UPDATE SET ends = excluded.ends "
               "WHERE ends <= ?7",
               ledger.owner, ledger.name, task, tier, paid, ledger.periodEnds.value_or(kEver), call.now) > 0;
}

std::vector<int> PaidTiers(Call& call, const TaskLedger& ledger, std::string_view task) {
    // Ended rows stay in the table until they are claimed anew, so they are filtered out here. A
    // row with `ends` equal to now has ended, matching the `<=` in `ClaimTaskDeed`.
    return call.db.All<int>(
        "SELECT tier FROM task_deeds WHERE owner = ? AND ledger = ? AND task = ? AND paid AND ends > ? ORDER BY tier",
        ledger.owner, ledger.name, task, call.now);
}

void AttachState(Call& call, const TaskRules& rules, QuobTask& task) {
    const Stored stored = Load(call, rules.container, task.ID);
    Show(task, stored.progress, !task.IsLevelLocking(LevelOf(call, call.profile)), Paid(call, rules, task, stored));
}

void AttachStates(Call& call, const TaskRules& rules, const std::vector<QuobTask*>& tasks) {
    std::map<std::string, Stored, std::less<>> stored;
    for (auto& [task, step, tier, complete, rewarded, granted] :
         call.db.All<std::string, int, int, bool, bool, std::vector<int>>(
             "SELECT task, step, tier, complete, rewarded, granted FROM task_states WHERE profile = ? AND container = "
             "?",
             call.profile, rules.container))
        stored[task] = {{step, tier, complete}, rewarded, std::move(granted)};
    std::map<std::string, std::vector<int>, std::less<>> paid;
    // The same conditions as in `PaidTiers`, but for the whole ledger at once; the two must change
    // together, or one task would show differently alone and in a list.
    for (auto& [task, tier] : call.db.All<std::string, int>(
             "SELECT task, tier FROM task_deeds WHERE owner = ? AND ledger = ? AND paid AND ends > ? ORDER BY tier",
             call.profile, rules.ledger, call.now))
        paid[task].push_back(tier);
    const int level = LevelOf(call, call.profile);
    for (QuobTask* task : tasks) {
        const auto found = stored.find(task->ID);
        // A task without a row gets the same defaults as from `Load`.
        const Stored each = found == stored.end() ? Stored{} : found->second;
        Show(*task, each.progress, !task->IsLevelLocking(level), WithStoredPaid(paid[task->ID], *task, each));
    }
}

FunctionModifyTaskResult<QuobTask> ModifyPoints(Call& call, const TaskRules& rules, QuobTask& task, int points,
                                                ModifyMethod method) {
    // Zero is valid when setting a count. For a tiered task the count is the one toward the
    // current tier, so setting a lower one does not reopen tiers already completed.
    if (method == ModifyMethod::ADD ? points <= 0 : points < 0)
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT,
               method == ModifyMethod::ADD ? "Points to add must be more than 0" : "A count must be 0 or more");
    RequireOpen(call, task);
    Stored stored = Load(call, rules.container, task.ID);
    if (stored.progress.complete) Refuse(ErrorCode::TASK_ALREADY_COMPLETED, "That task is complete already");

    // In 64 bits, so that no count overflows before it is held to the goal.
    const TaskAdvance advance = AdvanceTask(
        task, stored.progress, method == ModifyMethod::ADD ? int64_t(stored.progress.step) + points : points);
    // Just the progress is replaced, so the older payment marks survive the write.
    stored.progress = advance.progress;
    FunctionModifyTaskResult<QuobTask> result{.CompleteTask = advance.completeTask,
                                              .CompleteTier = advance.completeTier};
    // Stored first, since the actions may count toward this very task.
    Store(call, rules.container, task.ID, stored);
    const TaskLedger ledger = LedgerOf(call, rules);
    // After a reset within the same period the deed is already there, so completing a tier again
    // does not run its actions again.
    for (const int tier : advance.completed)
        if (ClaimTaskDeed(call, ledger, task.ID, tier, false))
            RunProfileActions(call, call.profile, tier == kWholeTask ? task.Events : task.TierList.at(tier).Events);
    if (rules.automaticReward && !advance.completed.empty()) {
        // Read again because the actions may have moved this task further, or even paid it; in the
        // latter case `Pay` finds nothing owed and the result carries no reward.
        stored = Load(call, rules.container, task.ID);
        result.RewardResult = Pay(call, rules, task, stored);
    }
    AttachState(call, rules, task);
    result.Task = task;
    return result;
}

GrantRewardResult PickupReward(Call& call, const TaskRules& rules, QuobTask& task) {
    RequireOpen(call, task);
    const Stored stored = Load(call, rules.container, task.ID);
    const std::vector<int> paid = Paid(call, rules, task, stored);
    if (task.Type == TaskType::TIERED) {
        if (TiersReached(task, stored.progress) == 0)
            Refuse(ErrorCode::TASK_NOT_COMPLETE, "No tier of that task is reached");
        if (IsRewarded(task, stored.progress, paid))
            Refuse(ErrorCode::TASK_ALREADY_REWARDED, "Those tiers are paid already");
    } else {
        // Payment is tested before completion: after a reset the progress is zero but the payment
        // still stands, and the player is told that the reward is collected, not that the task is
        // incomplete.
        if (Contains(paid, kWholeTask)) Refuse(ErrorCode::TASK_ALREADY_REWARDED, "That reward is collected already");
        if (!stored.progress.complete) Refuse(ErrorCode::TASK_NOT_COMPLETE, "That task is not complete yet");
    }
    std::optional<GrantRewardResult> result = Pay(call, rules, task, stored);
    // The checks above leave at least one reached part unpaid, and `Pay` judges by the same
    // records and the same `call.now`.
    VQ_ASSERT(result && "something is owed");
    AttachState(call, rules, task);
    return std::move(*result);
}

void ResetProgress(Call& call, const TaskRules& rules, QuobTask& task) {
    Stored stored = Load(call, rules.container, task.ID);
    // The row is kept and rewritten, not deleted, so that its `rewarded` and `granted` marks
    // remain.
    stored.progress = {};
    Store(call, rules.container, task.ID, stored);
    AttachState(call, rules, task);
}

void ClearProgress(Call& call, std::string_view container) {
    // Deletes the rows with their older payment marks, unlike `ResetProgress`. The deeds are left,
    // so a task drawn again in the same period does not repeat what the ledger holds.
    call.db.Execute("DELETE FROM task_states WHERE profile = ? AND container = ?", call.profile, container);
}

bool HasRewardToCollect(const QuobTask& task) {
    // Reads the state attached to the task, so `AttachState` or `AttachStates` must have run. A
    // tiered task may have something to collect before it is complete.
    return task.IsAvailable() && task.IsRewardAvailable() && (task.IsComplete() || task.Type == TaskType::TIERED);
}

void CheckTasks(const Features& features, const std::vector<const QuobTask*>& tasks, const RewardDelivery& delivery,
                std::string_view where) {
    if (delivery.DeliveryType == RewardDeliveryType::SEND_TO_INBOX)
        throw InputError("the title's {} sends rewards to an inbox, which this server does not have", where);
    std::set<std::string> ids;
    for (const QuobTask* task : tasks) {
        const std::string at = fmt::format("{}, task '{}'", where, task->ID);
        // The id is part of the key for both progress and deeds, so two tasks sharing one in a
        // container would share their count and their payments.
        if (task->ID.empty() || !ids.insert(task->ID).second)
            throw InputError("the title's {} needs a task id of its own", at);
        CheckReward(features, task->Reward, at);
        if (task->Type == TaskType::TIERED && task->TierList.empty())
            throw InputError("the title's {} is tiered and has no tiers", at);
        for (size_t tier = 0; tier < task->TierList.size(); ++tier) {
            const TaskTier& each = task->TierList[tier];
            // `Index` is what deeds record, while `ModifyPoints` uses it as a position in
            // `TierList`, so the two must agree.
            if (each.Index != static_cast<int>(tier))
                throw InputError("the title's {} numbers its tiers 0, 1 and so on", at);
            CheckReward(features, each.Reward, at);
            CheckReward(features, each.AdditionalReward, at);
        }
    }
}

void AddTaskStates(Features& features) {
    // `Store` and `ClaimTaskDeed` insert by position, so the column order here matters to them.
    // `task_deeds` has no reference to `profiles`, as an owner may be a clan; hence the explicit
    // deletion below, where `task_states` relies on the cascade.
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
        ) WITHOUT ROWID)",
                                     R"(
        CREATE TABLE task_deeds (
            owner TEXT NOT NULL,
            ledger TEXT NOT NULL,
            task TEXT NOT NULL,
            tier INTEGER NOT NULL,
            paid INTEGER NOT NULL,
            ends INTEGER NOT NULL,
            PRIMARY KEY (owner, ledger, task, tier, paid)
        ) WITHOUT ROWID)"});
    // A player's deeds go with the account; a clan's go with the clan.
    features.OnAccountDeleted(
        [](Call& call) { call.db.Execute("DELETE FROM task_deeds WHERE owner = ?", call.profile); });
}

}  // namespace vq::server
