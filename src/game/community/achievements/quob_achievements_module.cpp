/*
 * Carries the achievements' operations to the server for the signed-in player. Each operation
 * writes a take function that moves the answer's body into the caller's result, and Answer joins
 * it to the caller's callback. For point changes and pickups, take also books the reward and
 * raises the module's events.
 */
#include "game/community/achievements/quob_achievements_module.h"

#include "game/accounts/profile/signed_in.h"
#include "game/community/achievements/fab_achievements.h"
#include "game/economy/inventory/granted_reward.h"

namespace vq {

void QuobAchievementsModule::InternalGetAchievements(TasksState state, Done<QuobGetAchievementsTableResult> done) {
    const auto take = [](auto& body, auto& result) { result.AchievementsData.Tasks = std::move(body.Tasks); };
    FabExecuter::Get<FabAchievements>().GetProfileAchievements(SignedInID(), state, Answer(done, take));
}

void QuobAchievementsModule::InternalModifyPoints(std::string id, int points, ModifyMethod method,
                                                  Done<QuobModifyAchievementPointResult> done) {
    // The player is noted as the request leaves, because someone else may be signed in when the
    // answer comes.
    const auto take = [this, player = SignedInID()](FunctionModifyTaskResult<QuobTask>& body, auto& result) {
        result.Achievement = body.Task;
        result.CompleteAchievement = body.CompleteTask;
        result.CompleteTier = body.CompleteTier;
        result.ReceivedReward = body.RewardResult;
        // The result is already filled for the caller, but a reward earned by one player must not
        // be booked to another, nor announced to the listeners.
        if (!IsSignedIn(player)) return;
        if (const auto& reward = body.RewardResult)
            TakeGrantedReward(*reward, [&] { OnProfileRewarded.Raise(*reward); });
        // The flags are tested separately: an answer with both set raises both events, each with
        // the same achievement.
        if (body.CompleteTask) OnCompleteAchievement.Raise(body.Task);
        if (body.CompleteTier) OnCompleteAchievementTier.Raise(body.Task);
    };
    FabExecuter::Get<FabAchievements>().ModifyAchievementPoint(SignedInID(), id, points, method, Answer(done, take));
}

void QuobAchievementsModule::PickupAchievementReward(std::string id, Done<QuobPickupAchievementRewardResult> done) {
    const auto take = [this, player = SignedInID()](FunctionModifyTaskResult<QuobTask>& body, auto& result) {
        result.Achievement = body.Task;
        result.ReceivedReward = body.RewardResult;
        // An answer without a reward still returns the achievement, but books nothing and raises
        // no event.
        if (!IsSignedIn(player) || !body.RewardResult) return;
        TakeGrantedReward(*body.RewardResult);
        OnProfileRewarded.Raise(*body.RewardResult);
    };
    FabExecuter::Get<FabAchievements>().PickupReward(SignedInID(), id, Answer(done, take));
}

void QuobAchievementsModule::ResetAchievement(std::string id, Done<QuobResetAchievementResult> done) {
    // A reset is reported through its result alone; it raises none of the module's events.
    const auto take = [](FunctionModifyTaskResult<QuobTask>& body, auto& result) { result.Achievement = body.Task; };
    FabExecuter::Get<FabAchievements>().ResetAchievement(SignedInID(), id, Answer(done, take));
}

void QuobAchievementsModule::GetAchievementsBadge(Done<QuobBadgeResult> done) {
    const auto take = [](auto& body, auto& result) { result.Count = body.Count; };
    FabExecuter::Get<FabAchievements>().GetAchievementsBadge(SignedInID(), Answer(done, take));
}

}  // namespace vq
