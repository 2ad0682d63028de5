/*
 * Shows a count that the server works out for one pool of tasks: nothing is added up here, so an
 * event that may change the count leads to a new request. `OnCreate` settles the pool before
 * `OnEnable` asks about it.
 */
#include "game/community/profile_tasks/profile_tasks_badge.h"

#include "game/backend/ui/window_request.h"
#include "game/community/profile_tasks/profile_tasks_tables.h"
#include "game/community/profile_tasks/profile_tasks_window.h"
#include "game/community/profile_tasks/quob_profile_tasks_module.h"

namespace vq {

void ProfileTasksBadge::OnCreate() {
    if (const SceneObject* window = QuobScriptable::Get<ProfileTasksPrefabs>().ProfileTasksWindow) {
        // Taken from the window's template so that both use one pool; without the window or its
        // component, the badge's own `TasksPoolID` stays.
        if (const auto* tasks = window->GetComponent<ProfileTasksWindow>()) TasksPoolID = tasks->TasksPoolID;
    }
    UpdateCount(0);
}

void ProfileTasksBadge::OnEnable() {
    IProfileTasks& module = QuobModule::Get<IProfileTasks>();
    Listen(module.OnCompleteTask, [this](const QuobTask&) { AskServer(); });
    Listen(module.OnCompleteTaskTier, [this](const QuobTask&) { AskServer(); });
    Listen(module.OnRewardGranted, [this](const GrantRewardResult&) { AskServer(); });
    Listen(module.OnTasksReseted, [this](const std::vector<QuobProfileTask>&) { AskServer(); });
    AskServer();
}

void ProfileTasksBadge::AskServer() {
    if (TasksPoolID.empty()) return;
    const auto counted = [this](const QuobBadgeResult& result) {
        // A failed request leaves the last count standing.
        if (result.IsSuccess) UpdateCount(result.Count);
    };
    QuobModule::Get<IProfileTasks>().GetTasksBadge(TasksPoolID,
                                                   Ask(this, counted, LateAnswer::Take, OnFailure::Handle));
}

}  // namespace vq
