/*
 * Lists a player's achievements, moves their points, pays their rewards and counts those still to
 * be collected. The tasks come from the title's `AchievementsData`, which all calls share, so each
 * function works on copies and has the task engine attach the player's state to them. The engine
 * gets the same `Rules` each time, which ties every function to the same stored progress.
 */
#include "protocol/community/tasks.h"
#include "server/cloud/accounts/levels.h"
#include "server/cloud/accounts/profile_actions.h"
#include "server/cloud/community/task_engine.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

constexpr std::string_view kAchievementsKey = "QuobAchievements";

TaskRules Rules(const Call& call) {
    // What an achievement does, it does once ever.
    return {std::string(kAchievementsKey), call.Get<AchievementsData>().AutomaticReward, std::string(kAchievementsKey),
            std::nullopt};
}

// Returns a copy because the engine changes the task it is given. `Refuse` throws, so an unknown
// id never gets past here.
QuobTask Require(const Call& call, std::string_view id) {
    for (const QuobTask& task : call.Get<AchievementsData>().Tasks)
        if (task.ID == id) return task;
    Refuse(ErrorCode::TASK_ID_NOT_FOUND, "There is no such achievement");
}

bool Shows(const QuobTask& task, TasksState state) {
    switch (state) {
        case TasksState::ACTIVE: return !task.IsComplete();
        case TasksState::COMPLETED: return task.IsComplete();
        // Any other state hides nothing, so the whole list is shown.
        default: return true;
    }
}

/// Every achievement, with the player's state.
std::vector<QuobTask> WithStates(Call& call) {
    std::vector<QuobTask> tasks = call.Get<AchievementsData>().Tasks;
    // Lets the engine attach all states in one go. The pointers lead into `tasks`, which must not
    // grow while they are in use.
    std::vector<QuobTask*> each;
    for (QuobTask& task : tasks) each.push_back(&task);
    AttachStates(call, Rules(call), each);
    return tasks;
}

FunctionTasksResult<QuobTask> GetAchievements(Call& call, const FunctionGetAchievementsRequest& request) {
    FunctionTasksResult<QuobTask> result{.EntityLevel = LevelOf(call, call.profile),
                                         .AutoReward = call.Get<AchievementsData>().AutomaticReward};
    for (QuobTask& task : WithStates(call)) {
        if (!Shows(task, request.State)) continue;
        // Has to come before the move below, which empties `task`. It relies on `WithStates`
        // having given every task a state.
        result.TasksStates[task.ID] = *task.TaskState;
        result.Tasks.push_back(std::move(task));
    }
    return result;
}

FunctionModifyTaskResult<QuobTask> AddPoints(Call& call, const FunctionModifyAchievementPointsRequest& request) {
    QuobTask task = Require(call, request.AchievementID);
    return ModifyPoints(call, Rules(call), task, request.Points, request.Method);
}

FunctionModifyTaskResult<QuobTask> Pickup(Call& call, const FunctionIDRequest& request) {
    QuobTask task = Require(call, request.ID);
    // Must be done before the return, which moves `task` into the answer.
    GrantRewardResult paid = PickupReward(call, Rules(call), task);
    return {std::move(task), false, false, std::move(paid)};
}

FunctionModifyTaskResult<QuobTask> Reset(Call& call, const FunctionIDRequest& request) {
    QuobTask task = Require(call, request.ID);
    ResetProgress(call, Rules(call), task);
    return {std::move(task)};
}

FunctionBadgeResult GetBadge(Call& call) {
    // Needs the player's states, so it counts over `WithStates` and not over the title's own list.
    return {static_cast<int>(std::ranges::count_if(WithStates(call), HasRewardToCollect))};
}

/// From the title's actions: points toward an achievement that is complete, locked or unknown count for nothing,
/// and refuse nothing else that the call does.
void AddPointsByAction(Call& call, const ProfileEvent& action) {
    const auto settings = action.GetContent<ProfileAddAchievementPointEvent>();
    const auto& tasks = call.Get<AchievementsData>().Tasks;
    const auto found = std::ranges::find(tasks, settings.AchievementID, &QuobTask::ID);
    // Returns quietly where `Require` would refuse, since a refusal would fail the whole call that
    // the action is part of. Zero or negative points are dropped too, so an action can never take
    // progress away.
    if (found == tasks.end() || settings.Points <= 0) return;
    QuobTask task = *found;
    // The title's copy knows nothing of the player, so the state has to be attached before the
    // checks below can tell whether the achievement is complete or locked.
    AttachState(call, Rules(call), task);
    if (task.IsComplete() || !task.IsAvailable()) return;
    ModifyPoints(call, Rules(call), task, settings.Points, ModifyMethod::ADD);
}

}  // namespace

void AddAchievements(Features& features) {
    AddTaskStates(features);
    AchievementsData data = features.Document<AchievementsData>(kAchievementsKey);
    std::vector<const QuobTask*> tasks;
    for (QuobTask& task : data.Tasks) tasks.push_back(&task);
    // The pointers lead into `data`, so the check has to come before `Provide` takes it, and
    // `tasks` must not be used afterwards.
    CheckTasks(features, tasks, data.RewardDelivery, "achievements");
    features.Provide(std::move(data));
    AddProfileAction(features, ProfileEventType::ADD_ACHIEVEMENT_POINT, AddPointsByAction);

    features.Read(ServerFunctions::GetProfileAchievementsMethod, Right::Owner, GetAchievements);
    // Changing progress by request takes an operator, while players may read their own list and
    // badge. The title's actions reach `ModifyPoints` through `AddPointsByAction` and do not pass
    // this check.
    features.Write(ServerFunctions::AddAchievementPointsMethod, Right::Operator, AddPoints);
    features.Write(ServerFunctions::PickupAchievementRewardMethod, Right::Operator, Pickup);
    features.Write(ServerFunctions::ResetAchievementMethod, Right::Operator, Reset);
    features.Read(ServerFunctions::GetAchievementsBadgeMethod, Right::Owner, GetBadge);
}

}  // namespace vq::server
