/*
 * Fills the tasks' window with what the server returns and keeps each slot in step with its task.
 * The window asks anew whenever it is switched on; a slot's buttons send a request for its own
 * task and redraw that slot from the answer, without fetching the list again.
 */
#include "game/community/profile_tasks/profile_tasks_window.h"

#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/texts/time_utils.h"
#include "game/backend/ui/window_request.h"
#include "game/community/profile_tasks/profile_tasks_tables.h"
#include "game/community/profile_tasks/quob_profile_tasks_module.h"

namespace vq {

void ProfileTasksWindow::OnEnable() {
    Scroller->HideAll();
    // Gets both outcomes, as `OnFailure::Handle` is passed: a failure shows its error and closes
    // the window, which would otherwise stay open and empty.
    const auto failed = [this](const QuobGetTasksForProfileResult& result) {
        if (result.IsSuccess) return OnTasks(result);
        PopupViewer::ShowFabError(result.Error);
        Object().SetActive(false);
    };
    QuobModule::Get<IProfileTasks>().GetTasksForProfile(TasksPoolID,
                                                        Ask(this, failed, LateAnswer::Ignore, OnFailure::Handle));
}

void ProfileTasksWindow::OnDisable() {
    if (ResetDateTitle) ResetDateTitle->SetLiteral("");
}

void ProfileTasksWindow::OnAfterFrame() {
    if (resetDate_ && ResetDateTitle) ResetDateTitle->SetLiteral("End in " + TimeUtils::CountdownTo(*resetDate_));
}

void ProfileTasksWindow::ResetTasks() {
    Scroller->HideAll();
    QuobModule::Get<IProfileTasks>().ResetAndGetNewTasks(TasksPoolID, Ask(this, &ProfileTasksWindow::OnTasks));
}

void ProfileTasksWindow::OnTasks(const QuobGetTasksForProfileResult& result) {
    // An answer with no date keeps the earlier one, and the countdown goes on from it.
    if (result.ResetDate) resetDate_ = result.ResetDate;
    Scroller->Spawn(QuobScriptable::Get<ProfileTasksPrefabs>().TaskSlot, result.Tasks);
}

void ProfileTasksUI::OnAddPoint() {
    QuobModule::Get<IProfileTasks>().AddTaskPoints(Task(), 1, Ask(this, &ProfileTasksUI::OnChanged));
}

void ProfileTasksUI::GetRewards() {
    QuobModule::Get<IProfileTasks>().PickupTaskReward(Task().PoolID, Task().ID, Ask(this, &ProfileTasksUI::OnChanged));
}

void ProfileTasksUI::OnChanged(const QuobModifyProfileTaskPointsResult& result) {
    BaseTaskUI::Display(result.Task);
}

}  // namespace vq
