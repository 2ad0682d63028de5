/*
 * Offers the reads and changes of a player's pool tasks, each answered through an optional
 * callback. The public add and update calls are thin: they settle the method, ADD or UPDATE, and
 * pass on to one of two private routines, one for a single task and one for a map of points. Four
 * public events stand beside the callbacks, so that code other than the caller can listen too.
 */
#pragma once

#include "base/event.h"
#include "game/backend/core/quob_module.h"
#include "protocol/community/tasks.h"

namespace vq {

struct QuobGetTasksFromPoolResult : QuobBaseResult {
    std::vector<QuobProfileTask> Tasks;
};

struct QuobGetTasksForProfileResult : QuobBaseResult {
    std::vector<QuobProfileTask> Tasks;
    std::optional<Date> ResetDate;  ///< When the player's tasks are drawn anew; none for never.
};

// Both flags start false and the reward starts empty, so a result that nobody filled in reports no
// completion and no grant. Check that ReceivedReward holds a value before reading it.
struct QuobModifyProfileTaskPointsResult : QuobBaseResult {
    QuobProfileTask Task;
    bool CompleteTask = false;
    bool CompleteTier = false;
    std::optional<GrantRewardResult> ReceivedReward;
};

// Holds one single-task result for each text key, so a batch is read through the same fields as a
// single change.
struct QuobModifyProfileMultiplyTaskResult : QuobBaseResult {
    TextMap<QuobModifyProfileTaskPointsResult> TasksResults;
};

/// The tasks that the player holds in a pool. It keeps nothing: every read asks the server.
class QuobProfileTasksModule : public QuobModule {
public:
    Event<const QuobTask&> OnCompleteTask;
    Event<const QuobTask&> OnCompleteTaskTier;
    Event<const GrantRewardResult&> OnRewardGranted;
    Event<const std::vector<QuobProfileTask>&> OnTasksReseted;

    void GetAllTasksFromPool(std::string poolID, Done<QuobGetTasksFromPoolResult> done = {});
    void GetTasksForProfile(std::string poolID, Done<QuobGetTasksForProfileResult> done = {});
    // Each entry carries its own number, so {a: 3, b: 5} asks for two different changes in one
    // call. The pool is shared by the whole map.
    void AddMultiplicityTasksPoint(std::string poolID, TextMap<int> points,
                                   Done<QuobModifyProfileMultiplyTaskResult> done = {}) {
        ModifySeveral(std::move(poolID), std::move(points), ModifyMethod::ADD, std::move(done));
    }
    // Differs from the call above in the method alone. The signatures are the same, so mixing up
    // the two still compiles.
    void UpdateMultiplicityTasksPoint(std::string poolID, TextMap<int> points,
                                      Done<QuobModifyProfileMultiplyTaskResult> done = {}) {
        ModifySeveral(std::move(poolID), std::move(points), ModifyMethod::UPDATE, std::move(done));
    }
    void AddTaskPoint(std::string poolID, std::string taskID, Done<QuobModifyProfileTaskPointsResult> done = {}) {
        Modify(std::move(poolID), std::move(taskID), 1, ModifyMethod::ADD, std::move(done));
    }
    void AddTaskPoints(std::string poolID, std::string taskID, int points,
                       Done<QuobModifyProfileTaskPointsResult> done = {}) {
        Modify(std::move(poolID), std::move(taskID), points, ModifyMethod::ADD, std::move(done));
    }
    // Copies the two ids out of the task, because Modify takes its strings by value. The caller's
    // task is left unaltered.
    void AddTaskPoints(const QuobTask& task, int points, Done<QuobModifyProfileTaskPointsResult> done = {}) {
        Modify(task.PoolID, task.ID, points, ModifyMethod::ADD, std::move(done));
    }
    void UpdateTaskPoint(std::string poolID, std::string taskID, int points,
                         Done<QuobModifyProfileTaskPointsResult> done = {}) {
        Modify(std::move(poolID), std::move(taskID), points, ModifyMethod::UPDATE, std::move(done));
    }
    void UpdateTaskPoint(const QuobTask& task, int points, Done<QuobModifyProfileTaskPointsResult> done = {}) {
        Modify(task.PoolID, task.ID, points, ModifyMethod::UPDATE, std::move(done));
    }
    void PickupTaskReward(std::string poolID, std::string taskID, Done<QuobModifyProfileTaskPointsResult> done = {});
    void ResetAndGetNewTasks(std::string poolID, Done<QuobGetTasksForProfileResult> done = {});
    void GetTasksBadge(std::string poolID, Done<QuobBadgeResult> done = {});

private:
    // Gives `done` no default, unlike the public calls, so a wrapper that forgets to hand its
    // callback on does not compile.
    void Modify(std::string poolID, std::string taskID, int points, ModifyMethod method,
                Done<QuobModifyProfileTaskPointsResult> done);
    void ModifySeveral(std::string poolID, TextMap<int> points, ModifyMethod method,
                       Done<QuobModifyProfileMultiplyTaskResult> done);
    /// The events and caches of one task's change; the result for it.
    QuobModifyProfileTaskPointsResult Apply(const FunctionModifyTaskResult<QuobProfileTask>& body, bool current);
};

using IProfileTasks = QuobProfileTasksModule;

}  // namespace vq
