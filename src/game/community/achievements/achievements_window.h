#pragma once

#include "base/event.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "game/community/tasks/base_task_ui.h"

namespace vq {

struct QuobGetAchievementsTableResult;

/// Which achievements its tab shows.
class AchievementsTab : public Component {
public:
    TasksState TabType{};
    COMPONENT(AchievementsTab, TabType);
};

/// Says which tab went on.
class AchievementsTabListener : public Component {
public:
    std::vector<Ref<AchievementsTab>> AllTabs;
    COMPONENT(AchievementsTabListener, AllTabs);

    Event<TasksState> OnTabSelected;
    TasksState ActiveTab = TasksState::ALL;  ///< Until a tab is chosen.

private:
    void OnCreate() override;
    void OnToggle(bool on);
};

class AchievementScroller : public PreloadScroller<QuobTask> {
public:
    COMPONENT(AchievementScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

/// The player's achievements, all, those under way or those completed, by tab.
class AchievementsWindow : public Component {
public:
    Ref<AchievementScroller> Scroller;
    Ref<AchievementsTabListener> TabListener;
    COMPONENT(AchievementsWindow, Scroller, TabListener);

private:
    void OnCreate() override;
    void OnEnable() override { Load(TabListener->ActiveTab); }
    void Load(TasksState state);
    void OnTable(const QuobGetAchievementsTableResult& result);
};

/// One achievement, with its add-point, collect and reset buttons.
class AchievementUI : public BaseTaskUI, public IScrollableItem<QuobTask> {
public:
    COMPONENT(AchievementUI);

    void Display(const QuobTask& task) override { BaseTaskUI::Display(task); }
    void OnAddPoint() override;
    void GetRewards() override;
    void ResetAchievement();
    OPERATIONS(OnAddPoint, GetRewards, ResetAchievement, ShowRewards);

protected:
    std::string LockText() const override { return TaskTexts::AchievementLock(Task().LockLevel, Task().LevelFilter); }
    std::string NotCompleteText() const override { return "Achievement not yet completed"; }
    std::string CompleteText() const override { return "Achievement completed!"; }
};

}  // namespace vq
