/*
 * Wraps the server calls about a player's tasks in typed methods: each builds its request, names
 * the server function and passes the caller's `reply` to `Execute`. Nothing is kept or checked
 * here, so IDs go out as given. Calls that fetch, advance or redraw a player's tasks also send the
 * zone offset; reading the pool, picking up a reward and asking for the badge leave that field at
 * its default.
 */
#pragma once

#include "game/backend/core/date_utils.h"
#include "game/backend/core/fab_executer.h"
#include "protocol/community/tasks.h"

namespace vq {

class FabProfileTasks : public FabExecuter {
public:
    void GetTasksPool(std::string profileID, std::string poolID, Reply<FunctionTasksPoolResult> reply) {
        // The empty braces stand in the place of the task ID, left blank where a call is about a
        // whole pool.
        Execute(ServerFunctions::GetProfileTasksPoolMethod, FunctionProfileTasksRequest{{profileID}, {}, poolID},
                reply);
    }
    void GetTasksForProfile(std::string profileID, std::string poolID, Reply<FunctionProfileTasksResult> reply) {
        Execute(ServerFunctions::GetTasksForProfileMethod,
                FunctionProfileTasksRequest{{profileID}, {}, poolID, DateUtils::GetZoneOffset()}, reply);
    }
    void ModifyTasksPoint(std::string profileID, std::string taskID, std::string poolID, int points,
                          ModifyMethod method, Reply<FunctionModifyTaskResult<QuobProfileTask>> reply) {
        // This request takes the pool before the task, the reverse of the method's own parameters;
        // both are strings, so a swap would still compile.
        Execute(ServerFunctions::AddProfileTaskPointsMethod,
                FunctionModifyProfileTasksPointsRequest{
                    {profileID}, poolID, taskID, points, method, DateUtils::GetZoneOffset()},
                reply);
    }
    // `points` holds an amount for each task ID, and the one `method` applies to all of them.
    void ModifyTasksPoint(std::string profileID, std::string poolID, ModifyMethod method, TextMap<int> points,
                          Reply<FunctionModifyMultiplyTaskResult<QuobProfileTask>> reply) {
        Execute(ServerFunctions::AddProfileMuliplyTaskPointsMethod,
                FunctionModifyProfileMultiplyTasksPointsRequest{
                    {profileID}, poolID, std::move(points), method, DateUtils::GetZoneOffset()},
                reply);
    }
    void PickupReward(std::string profileID, std::string taskID, std::string poolID,
                      Reply<FunctionModifyTaskResult<QuobProfileTask>> reply) {
        Execute(ServerFunctions::PickupProfileTaskRewardMethod,
                FunctionProfileTasksRequest{{profileID}, taskID, poolID}, reply);
    }
    void RegenerateNewTasks(std::string profileID, std::string poolID, Reply<FunctionProfileTasksResult> reply) {
        Execute(ServerFunctions::ResetProfileTasksMethod,
                FunctionProfileTasksRequest{{profileID}, {}, poolID, DateUtils::GetZoneOffset()}, reply);
    }
    void GetProfileTasksBadge(std::string profileID, std::string poolID, Reply<FunctionBadgeResult> reply) {
        Execute(ServerFunctions::GetProfileTasksBadgeMethod, FunctionProfileTasksRequest{{profileID}, {}, poolID},
                reply);
    }
};

using IFabProfileTasks = FabProfileTasks;

}  // namespace vq
