/*
 * Sends task requests for the signed-in player and applies the answers: rewards are taken in
 * before the caller's `done` gets the result. Changes of points, single or several, pass through
 * `Apply`; picking up a reward and drawing anew do their own, shorter version. Each of these notes
 * the player when it is sent, and if that player is no longer signed in when the answer comes, it
 * fills the result but grants nothing and raises no event.
 */
#include "game/community/profile_tasks/quob_profile_tasks_module.h"

#include "game/accounts/profile/signed_in.h"
#include "game/community/profile_tasks/fab_profile_tasks.h"
#include "game/economy/inventory/granted_reward.h"

namespace vq {

void QuobProfileTasksModule::GetAllTasksFromPool(std::string poolID, Done<QuobGetTasksFromPoolResult> done) {
    const auto take = [](auto& body, auto& result) { result.Tasks = std::move(body.Tasks); };
    FabExecuter::Get<FabProfileTasks>().GetTasksPool(SignedInID(), poolID, Answer(done, take));
}

void QuobProfileTasksModule::GetTasksForProfile(std::string poolID, Done<QuobGetTasksForProfileResult> done) {
    const auto take = [](FunctionProfileTasksResult& body, auto& result) {
        result.Tasks = std::move(body.Tasks);
        result.ResetDate = body.NextResetDate;
    };
    FabExecuter::Get<FabProfileTasks>().GetTasksForProfile(SignedInID(), poolID, Answer(done, take));
}

QuobModifyProfileTaskPointsResult QuobProfileTasksModule::Apply(const FunctionModifyTaskResult<QuobProfileTask>& body,
                                                                bool current) {
    // The flags are independent: an answer with a reward and `CompleteTier` but not `CompleteTask`
    // takes in the reward and, of the two completion events, raises `OnCompleteTaskTier` alone.
    // Both of those come after the reward has been passed to `TakeGrantedReward`.
    if (current) {
        if (const auto& reward = body.RewardResult) TakeGrantedReward(*reward, [&] { OnRewardGranted.Raise(*reward); });
        if (body.CompleteTask) OnCompleteTask.Raise(body.Task);
        if (body.CompleteTier) OnCompleteTaskTier.Raise(body.Task);
    }
    // `Modify` assigns this over its whole result, and `ModifySeveral` stores one for each task,
    // so the success mark has to be set here.
    QuobModifyProfileTaskPointsResult result = Succeeded<QuobModifyProfileTaskPointsResult>();
    result.Task = body.Task;
    result.CompleteTask = body.CompleteTask;
    result.CompleteTier = body.CompleteTier;
    result.ReceivedReward = body.RewardResult;
    return result;
}

void QuobProfileTasksModule::Modify(std::string poolID, std::string taskID, int points, ModifyMethod method,
                                    Done<QuobModifyProfileTaskPointsResult> done) {
    const auto take = [this, player = SignedInID()](FunctionModifyTaskResult<QuobProfileTask>& body, auto& result) {
        result = Apply(body, IsSignedIn(player));
    };
    FabExecuter::Get<FabProfileTasks>().ModifyTasksPoint(SignedInID(), taskID, poolID, points, method,
                                                         Answer(done, take));
}

void QuobProfileTasksModule::ModifySeveral(std::string poolID, TextMap<int> points, ModifyMethod method,
                                           Done<QuobModifyProfileMultiplyTaskResult> done) {
    const auto take = [this, player = SignedInID()](FunctionModifyMultiplyTaskResult<QuobProfileTask>& body,
                                                    auto& result) {
        // Each task gets its own result, grant and events: two tasks completed in one call raise
        // `OnCompleteTask` twice.
        for (const auto& [id, each] : body.TasksResults) result.TasksResults[id] = Apply(each, IsSignedIn(player));
    };
    FabExecuter::Get<FabProfileTasks>().ModifyTasksPoint(SignedInID(), poolID, method, std::move(points),
                                                         Answer(done, take));
}

void QuobProfileTasksModule::PickupTaskReward(std::string poolID, std::string taskID,
                                              Done<QuobModifyProfileTaskPointsResult> done) {
    const auto take = [this, player = SignedInID()](FunctionModifyTaskResult<QuobProfileTask>& body, auto& result) {
        // Filled before the check below, so that the caller still gets the task when the player
        // has changed or nothing was paid.
        result.Task = body.Task;
        result.ReceivedReward = body.RewardResult;
        if (!IsSignedIn(player) || !body.RewardResult) return;
        TakeGrantedReward(*body.RewardResult);
        OnRewardGranted.Raise(*body.RewardResult);
    };
    FabExecuter::Get<FabProfileTasks>().PickupReward(SignedInID(), taskID, poolID, Answer(done, take));
}

void QuobProfileTasksModule::ResetAndGetNewTasks(std::string poolID, Done<QuobGetTasksForProfileResult> done) {
    const auto take = [this, player = SignedInID()](FunctionProfileTasksResult& body, auto& result) {
        result.Tasks = std::move(body.Tasks);
        result.ResetDate = body.NextResetDate;
        // The event carries `result.Tasks`, as `body.Tasks` has already been moved from.
        if (IsSignedIn(player)) OnTasksReseted.Raise(result.Tasks);
    };
    FabExecuter::Get<FabProfileTasks>().RegenerateNewTasks(SignedInID(), poolID, Answer(done, take));
}

void QuobProfileTasksModule::GetTasksBadge(std::string poolID, Done<QuobBadgeResult> done) {
    const auto take = [](auto& body, auto& result) { result.Count = body.Count; };
    FabExecuter::Get<FabProfileTasks>().GetProfileTasksBadge(SignedInID(), poolID, Answer(done, take));
}

}  // namespace vq
