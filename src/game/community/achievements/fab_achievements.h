/*
 * Sends the achievements' requests to the server. Each method packs its arguments into a request
 * record that starts with the profile's ID, and hands it to Execute with the server function to
 * call and the caller's reply. It keeps no state and does not look into the answers; the
 * achievements module supplies the ID and unpacks the body.
 */
#pragma once

#include "game/backend/core/fab_executer.h"
#include "protocol/community/tasks.h"

namespace vq {

class FabAchievements : public FabExecuter {
public:
    void GetProfileAchievements(std::string profileID, TasksState state, Reply<FunctionTasksResult<QuobTask>> reply) {
        Execute(ServerFunctions::GetProfileAchievementsMethod, FunctionGetAchievementsRequest{{profileID}, state},
                reply);
    }
    // The method travels beside the points, so adding and updating share this one server function.
    void ModifyAchievementPoint(std::string profileID, std::string achievementID, int points, ModifyMethod method,
                                Reply<FunctionModifyTaskResult<QuobTask>> reply) {
        Execute(ServerFunctions::AddAchievementPointsMethod,
                FunctionModifyAchievementPointsRequest{{profileID}, achievementID, points, method}, reply);
    }
    // Answers with the same record as a change of points, so the reward comes back together with
    // the achievement.
    void PickupReward(std::string profileID, std::string achievementID,
                      Reply<FunctionModifyTaskResult<QuobTask>> reply) {
        Execute(ServerFunctions::PickupAchievementRewardMethod, FunctionIDRequest{{profileID}, achievementID}, reply);
    }
    void ResetAchievement(std::string profileID, std::string achievementID,
                          Reply<FunctionModifyTaskResult<QuobTask>> reply) {
        Execute(ServerFunctions::ResetAchievementMethod, FunctionIDRequest{{profileID}, achievementID}, reply);
    }
    void GetAchievementsBadge(std::string profileID, Reply<FunctionBadgeResult> reply) {
        Execute(ServerFunctions::GetAchievementsBadgeMethod, FunctionBaseRequest{profileID}, reply);
    }
};

using IFabAchievements = FabAchievements;

}  // namespace vq
