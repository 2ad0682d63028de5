#pragma once

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "protocol/community/tasks.h"

namespace vq {

/// What every task slot draws: texts, picture, progress, lock and the buttons that the task's state offers. A feature's
/// slot gives the texts and what its buttons ask.
class BaseTaskUI : public Component {
public:
    Ref<Text> Title, Description, StepsLabel, NotifyLabel, LevelTitle;
    Ref<vq::Image> IconImage;
    Ref<Slider> StepsSlider;
    Ref<SceneObject> IconLock, CompleteBtn, LockBtn, AddPointBt, RewardBt, LevelIcon;
    COMPONENT(BaseTaskUI, Title, Description, StepsLabel, NotifyLabel, LevelTitle, IconImage, StepsSlider, IconLock,
              CompleteBtn, LockBtn, AddPointBt, RewardBt, LevelIcon);

    const QuobTask& Task() const { return task_; }
    void Display(const QuobTask& task);
    /// The reward popup, with the task's reward.
    void ShowRewards();

    virtual void OnAddPoint() {}
    virtual void GetRewards() {}

protected:
    virtual std::string LockText() const = 0;
    virtual std::string NotCompleteText() const = 0;
    virtual std::string CompleteText() const = 0;

private:
    void ToDefault();
    void DrawButtons(bool isLocked, bool isCompleted, bool rewardAvailable);

    QuobTask task_;
};

/// The lock texts, with the level in place of {0}; empty for any other filter.
namespace TaskTexts {
std::string AchievementLock(int level, IntFilter filter);
std::string TaskLock(int level, IntFilter filter);
}  // namespace TaskTexts

/// The countdowns of the task lists: "End in 2 Days 05:03:09", or "End in 05:03:09" under a day.
namespace TasksTXTHandler {
std::string GetNextResetDateNotification(Date resetDate);
std::string GetNextResetUTCDateNotification(Date resetDate);
}  // namespace TasksTXTHandler

}  // namespace vq
