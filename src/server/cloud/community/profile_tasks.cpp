/*
 * Hands each player a random selection from a pool of tasks, draws it anew each period, and lets
 * points be added and rewards collected. HeldTasks is the centre: apart from showing the bare
 * pool, the calls go through it, so a draw that is due happens first, even when a badge is read.
 * The draw is stored as a list of ids; the tasks come from the title's pool and their states from
 * the shared task code. That code works on plain QuobTask values, which AsProfileTask turns back
 * into profile tasks. The calls note the player's time zone before the period is looked at.
 */
#include "server/cloud/community/profile_tasks.h"
#include "protocol/community/tasks.h"
#include "server/cloud/allowances.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

constexpr std::string_view kPoolsKey = "QuobProfileTasksData";

using Pools = TextMap<ProfilePeriodTasksData>;

// Refusing an empty pool or a count of 0 here means that a draw from the returned pool yields at
// least one task.
const ProfilePeriodTasksData& RequirePool(const Call& call, std::string_view id) {
    const ProfilePeriodTasksData* pool = call.Get<Pools>().Find(id);
    if (!pool) Refuse(ErrorCode::TASKS_POOL_NOT_FOUND, "There is no such pool of tasks");
    if (pool->Tasks.empty() || pool->DailyTasksCount <= 0)
        Refuse(ErrorCode::TASKS_POOL_NOT_CONFIGURED, "That pool has no tasks to hand out");
    return *pool;
}

void NoteZone(Call& call, std::optional<int> zone) {
    if (zone) NoteZoneOffset(call, *zone);
}

std::vector<std::string> Draw(Call& call, const ProfilePeriodTasksData& pool) {
    // Drawn from a copy that shrinks, so no entry of the pool is drawn twice. A pool of 5 with a
    // count of 3 gives 3 ids, and with a count of 10 it gives all 5.
    std::vector<QuobProfileTask> left = pool.Tasks;
    std::vector<std::string> drawn;
    while (!left.empty() && std::cmp_less(drawn.size(), pool.DailyTasksCount)) {
        const QuobProfileTask* picked = call.dice.ByWeight(left);
        // When the dice pick nothing, the first remaining task is taken, so the loop still moves
        // on. The pointer is turned into an iterator for erase, and the ID is copied before the
        // erase makes both invalid.
        const auto at = picked ? left.begin() + (picked - left.data()) : left.begin();
        drawn.push_back(at->ID);
        left.erase(at);
    }
    return drawn;
}

/// The tasks that the player holds in the pool, with their states: drawn anew at the start of each period, or when
/// `redraw` says so. A draw forgets the progress, not what the period has done and paid.
using Held = HeldPoolTasks;

// `holder` is the key for the stored draw, its period and its progress, while `poolID` is passed
// on in the rules. The calls in this file use the same id for both; with different holders, one
// pool can serve several separate draws.
Held HeldTasks(Call& call, std::string_view holder, std::string_view poolID, const ProfilePeriodTasksData& pool,
               bool redraw = false) {
    Allowance period(call, "tasks/draw", std::string(holder), pool.UpdatePeriod, 1);
    std::optional<std::vector<std::string>> ids = call.db.One<std::vector<std::string>>(
        "SELECT tasks FROM held_tasks WHERE profile = ? AND pool = ?", call.profile, holder);
    // The allowance of one use per period works as the marker of a new period: it allows until
    // this period's draw has used it. A missing row also leads to a draw, for a player who has
    // none yet.
    if (redraw || !ids || period.Allows()) {
        // Must come before the first write. Calls that find a current draw don't get here and can
        // remain readers.
        call.RequireWriter();
        ids = Draw(call, pool);
        ClearProgress(call, holder);
        call.db.Execute("REPLACE INTO held_tasks VALUES (?, ?, ?)", call.profile, holder, *ids);
        // A redraw in the middle of a period finds the use already spent and must not spend it
        // again. The next regular draw still comes with the next period.
        if (period.Allows()) period.Use();
    }
    Held held;
    // A pool for all time has no end, so `ends` stays absent for it.
    if (pool.UpdatePeriod != DatePeriod::AllTime) held.ends = period.Ends();
    held.rules = {std::string(holder), pool.AutomaticReward, std::string(poolID), held.ends};
    for (const std::string& id : *ids) {
        // An id that the title has since dropped from the pool is skipped, so a player may hold
        // fewer tasks than were drawn until the next draw.
        const auto found = std::ranges::find(pool.Tasks, id, &QuobTask::ID);
        if (found != pool.Tasks.end()) held.tasks.push_back(*found);
    }
    // The pointers are collected after held.tasks is complete, because adding to the vector could
    // move its elements and leave earlier pointers dangling.
    std::vector<QuobTask*> each;
    for (QuobProfileTask& task : held.tasks) each.push_back(&task);
    AttachStates(call, held.rules, each);
    return held;
}

QuobProfileTask& RequireHeld(Held& held, std::string_view id) {
    const auto found = std::ranges::find(held.tasks, id, &QuobTask::ID);
    if (found == held.tasks.end()) Refuse(ErrorCode::TASK_ID_NOT_FOUND, "You hold no such task");
    return *found;
}

// Copies the profile task first and then replaces just its QuobTask part with the changed one.
// Otherwise the fields that only a profile task has would be lost.
FunctionModifyTaskResult<QuobProfileTask> AsProfileTask(const QuobProfileTask& task,
                                                        FunctionModifyTaskResult<QuobTask> result) {
    QuobProfileTask changed = task;
    static_cast<QuobTask&>(changed) = std::move(result.Task);
    return {std::move(changed), result.CompleteTask, result.CompleteTier, std::move(result.RewardResult)};
}

FunctionTasksPoolResult GetPool(Call& call, const FunctionProfileTasksRequest& request) {
    // These are all of the pool's tasks as the title defines them, without a draw and without the
    // player's states.
    return {RequirePool(call, request.TasksPoolID).Tasks};
}

FunctionProfileTasksResult GetTasks(Call& call, const FunctionProfileTasksRequest& request) {
    NoteZone(call, request.TimeZone);
    Held held = HeldTasks(call, request.TasksPoolID, request.TasksPoolID, RequirePool(call, request.TasksPoolID));
    return {std::move(held.tasks), held.ends};
}

FunctionProfileTasksResult Redraw(Call& call, const FunctionProfileTasksRequest& request) {
    NoteZone(call, request.TimeZone);
    Held held = HeldTasks(call, request.TasksPoolID, request.TasksPoolID, RequirePool(call, request.TasksPoolID), true);
    return {std::move(held.tasks), held.ends};
}

FunctionModifyTaskResult<QuobProfileTask> AddPoints(Call& call,
                                                    const FunctionModifyProfileTasksPointsRequest& request) {
    NoteZone(call, request.TimeZone);
    const ProfilePeriodTasksData& pool = RequirePool(call, request.TasksPoolID);
    Held held = HeldTasks(call, request.TasksPoolID, request.TasksPoolID, pool);
    QuobProfileTask& task = RequireHeld(held, request.TaskID);
    // This copies the QuobTask part alone, which is what the shared code works on. `task` stays as
    // it was and supplies the remaining fields to AsProfileTask.
    QuobTask changed = task;
    return AsProfileTask(task, ModifyPoints(call, held.rules, changed, request.Points, request.Method));
}

FunctionModifyMultiplyTaskResult<QuobProfileTask> AddPointsToSeveral(
    Call& call, const FunctionModifyProfileMultiplyTasksPointsRequest& request) {
    RequireAtMost(64, request.ModifyPair, "The list of tasks");
    NoteZone(call, request.TimeZone);
    const ProfilePeriodTasksData& pool = RequirePool(call, request.TasksPoolID);
    Held held = HeldTasks(call, request.TasksPoolID, request.TasksPoolID, pool);
    FunctionModifyMultiplyTaskResult<QuobProfileTask> result;
    for (const auto& [id, points] : request.ModifyPair) {
        const auto found = std::ranges::find(held.tasks, id, &QuobTask::ID);
        // Unlike AddPoints, this skips a task that is not held, already complete or not available,
        // so one such entry doesn't spoil the rest. Skipped ids are missing from the result.
        if (found == held.tasks.end() || found->IsComplete() || !found->IsAvailable()) continue;
        QuobTask changed = *found;
        result.TasksResults[id] =
            AsProfileTask(*found, ModifyPoints(call, held.rules, changed, points, request.Method));
    }
    return result;
}

FunctionModifyTaskResult<QuobProfileTask> Pickup(Call& call, const FunctionProfileTasksRequest& request) {
    NoteZone(call, request.TimeZone);
    const ProfilePeriodTasksData& pool = RequirePool(call, request.TasksPoolID);
    Held held = HeldTasks(call, request.TasksPoolID, request.TasksPoolID, pool);
    QuobProfileTask& task = RequireHeld(held, request.TaskID);
    QuobTask changed = task;
    // The payment needs its own statement before the return, since `changed` is moved into the
    // result there and must already have been through PickupReward.
    GrantRewardResult paid = PickupReward(call, held.rules, changed);
    return AsProfileTask(task, {std::move(changed), false, false, std::move(paid)});
}

FunctionBadgeResult GetBadge(Call& call, const FunctionProfileTasksRequest& request) {
    NoteZone(call, request.TimeZone);
    const Held held = HeldTasks(call, request.TasksPoolID, request.TasksPoolID, RequirePool(call, request.TasksPoolID));
    return {static_cast<int>(std::ranges::count_if(held.tasks, HasRewardToCollect))};
}

}  // namespace

const ProfilePeriodTasksData& RequireTasksPool(const Call& call, std::string_view id) {
    return RequirePool(call, id);
}

HeldPoolTasks HoldPoolTasks(Call& call, std::string_view holder, std::string_view poolID,
                            const ProfilePeriodTasksData& pool) {
    return HeldTasks(call, holder, poolID, pool);
}

void AddProfileTasks(Features& features) {
    // A first document lists the pools' ids, and each pool has its own document, named by the
    // prefix followed by the id.
    const ProfileTasksData list = features.Document<ProfileTasksData>(kPoolsKey);
    Pools pools;
    for (const std::string& id : list.TasksList) {
        ProfilePeriodTasksData pool = features.Document<ProfilePeriodTasksData>(list.ProfileTasksTablePrefix + id);
        std::vector<const QuobTask*> tasks;
        for (QuobProfileTask& task : pool.Tasks) {
            task.PoolID = id;
            tasks.push_back(&task);
        }
        // `tasks` points into pool.Tasks, so the check has to be done before the pool is moved
        // into the map. PoolID is set before it as well, from the list's id.
        CheckTasks(features, tasks, pool.RewardDelivery, fmt::format("pool '{}'", id));
        pools[id] = std::move(pool);
    }
    // RequirePool looks the pools up in what is provided here.
    features.Provide(std::move(pools));
    features.Migrate("held_tasks", {R"(
        CREATE TABLE held_tasks (
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            pool TEXT NOT NULL,
            tasks TEXT NOT NULL,
            PRIMARY KEY (profile, pool)
        ) WITHOUT ROWID)"});

    features.Read(ServerFunctions::GetProfileTasksPoolMethod, Right::Player, GetPool);
    // Reading the tasks or the badge can bring about a draw, so both are registered as reads that
    // may turn into writes.
    features.ReadUnlessWriting(ServerFunctions::GetTasksForProfileMethod, Right::Owner, GetTasks);
    features.Write(ServerFunctions::AddProfileTaskPointsMethod, Right::Operator, AddPoints);
    features.Write(ServerFunctions::AddProfileMuliplyTaskPointsMethod, Right::Operator, AddPointsToSeveral);
    features.Write(ServerFunctions::PickupProfileTaskRewardMethod, Right::Operator, Pickup);
    features.Write(ServerFunctions::ResetProfileTasksMethod, Right::Operator, Redraw);
    features.ReadUnlessWriting(ServerFunctions::GetProfileTasksBadgeMethod, Right::Owner, GetBadge);
}

}  // namespace vq::server
