/*
 * Declares the window of one pool's tasks, its scroller and the slot for a task. The window gives
 * the scroller a list of `QuobProfileTask`, each slot receives one of them through `Display`, and
 * the slot's operations act on that task.
 */
#pragma once

#include "engine/ui/text.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "game/community/tasks/base_task_ui.h"

namespace vq {

struct QuobGetTasksForProfileResult;
struct QuobModifyProfileTaskPointsResult;

class TasksScroller : public PreloadScroller<QuobProfileTask> {
public:
    COMPONENT(TasksScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

/// The tasks that the player holds in one pool, with the time to the next draw and a button that draws anew.
class ProfileTasksWindow : public Component {
public:
    // `ProfileTasksBadge` reads this from the window's template, so a change there moves the badge
    // to the new pool as well.
    std::string TasksPoolID;
    Ref<TasksScroller> Scroller;
    // May be absent, in which case no countdown is shown.
    Ref<Text> ResetDateTitle;
    COMPONENT(ProfileTasksWindow, TasksPoolID, Scroller, ResetDateTitle);

    const std::string& GetPoolID() const { return TasksPoolID; }
    void ResetTasks();
    OPERATIONS(ResetTasks);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void OnTasks(const QuobGetTasksForProfileResult& result);

    // Empty until an answer brings a date; kept while the window is off.
    std::optional<Date> resetDate_;
};

/// One task of the daily window.
class ProfileTasksUI : public BaseTaskUI, public IScrollableItem<QuobProfileTask> {
public:
    COMPONENT(ProfileTasksUI);

    void Display(const QuobProfileTask& task) override { BaseTaskUI::Display(task); }
    void OnAddPoint() override;
    void GetRewards() override;
    OPERATIONS(OnAddPoint, GetRewards, ShowRewards);

protected:
    std::string LockText() const override { return TaskTexts::TaskLock(Task().LockLevel, Task().LevelFilter); }
    std::string NotCompleteText() const override { return "Task not yet completed"; }
    std::string CompleteText() const override { return "Task completed!"; }

private:
    void OnChanged(const QuobModifyProfileTaskPointsResult& result);
};

}  // namespace vq
