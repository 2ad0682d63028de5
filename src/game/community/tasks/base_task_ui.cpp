/*
 * Draws one task into a slot whose parts may each be missing, and builds the lock and countdown
 * texts. Display keeps a copy of the task, blanks the slot, fills in texts, icon and progress, and
 * leaves the buttons to DrawButtons, which runs last and so has the final say on them. ShowRewards
 * reads the same copy, and therefore shows the reward of the task displayed last.
 */
#include "game/community/tasks/base_task_ui.h"

#include <fmt/format.h>

#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/texts/time_utils.h"
#include "game/community/profile_tasks/profile_tasks_tables.h"

namespace vq {

// Clears what an earlier task left in the slot. RewardBt and LevelIcon are not in the lists
// because DrawButtons sets both on each Display.
void BaseTaskUI::ToDefault() {
    for (Text* text : {Title.Get(), Description.Get(), StepsLabel.Get(), NotifyLabel.Get()})
        if (text) text->SetLiteral("");
    for (SceneObject* object : {IconLock.Get(), CompleteBtn.Get(), LockBtn.Get(), AddPointBt.Get()})
        if (object) object->SetActive(false);
    if (IconImage) IconImage->Object().SetActive(false);
    if (StepsSlider) StepsSlider->Object().SetActive(false);
}

void BaseTaskUI::Display(const QuobTask& task) {
    // Stored before anything is drawn: DrawButtons reads the copy, and a subclass can reach it
    // through Task() while it builds its texts.
    task_ = task;
    const bool isCompleted = task.IsComplete();
    const bool rewardAvailable = task.IsRewardAvailable();
    ToDefault();
    if (Title) Title->SetLiteral(task.Title);
    if (Description) Description->SetLiteral(task.Description);
    if (IconImage) {
        // The key is the two ids run together with no separator: pool "daily" and task "ride" look
        // up "dailyride". A missing sprite hides the picture.
        const auto sprite = QuobScriptable::Get<TasksIcons>().GetSprite(task.PoolID + task.ID);
        IconImage->SetSprite(sprite);
        IconImage->Object().SetActive(sprite != nullptr);
    }
    const bool isLocked = !task.IsAvailable();
    if (LockBtn) LockBtn->SetActive(isLocked);
    if (IconLock) IconLock->SetActive(isLocked);
    if (NotifyLabel && isLocked) NotifyLabel->SetLiteral(LockText());
    // A locked task takes neither branch, so its slider stays hidden and its step label blank, as
    // ToDefault left them.
    if (!isLocked && task.Type == TaskType::ONE_SHOT) {
        if (NotifyLabel) NotifyLabel->SetLiteral(NotCompleteText());
    } else if (!isLocked) {
        if (StepsSlider) {
            StepsSlider->Object().SetActive(!isCompleted);
            // At least 1, so that a task with 0 steps does not give the slider an empty range. The
            // label below prints Steps as it is.
            StepsSlider->SetMax(static_cast<float>(std::max(task.Steps, 1)));
            StepsSlider->SetValueSilently(static_cast<float>(task.CurrentStep()));
        }
        if (StepsLabel) StepsLabel->SetLiteral(fmt::format("{}/{}", task.CurrentStep(), task.Steps));
    }
    // Comes after the branches above because they write to the same label: the completed text
    // replaces the lock text or the not-complete text.
    if (isCompleted && NotifyLabel) NotifyLabel->SetLiteral(CompleteText());
    if (task.Type == TaskType::TIERED && LevelTitle) LevelTitle->SetLiteral(std::to_string(task.TierIndex()));
    DrawButtons(isLocked, isCompleted, rewardAvailable);
}

// A finished, unlocked task shows RewardBt while its reward waits and CompleteBtn once it does
// not, never both. A tiered task can offer its reward before it is finished, and then AddPointBt
// shows beside it. Completion hides LockBtn here, though Display switched it on by the lock alone.
void BaseTaskUI::DrawButtons(bool isLocked, bool isCompleted, bool rewardAvailable) {
    const bool tiered = task_.Type == TaskType::TIERED;
    if (AddPointBt) AddPointBt->SetActive(!isLocked && !isCompleted);
    if (LockBtn) LockBtn->SetActive(isLocked && !isCompleted);
    if (RewardBt) RewardBt->SetActive(!isLocked && rewardAvailable && (isCompleted || tiered));
    if (CompleteBtn) CompleteBtn->SetActive(isCompleted && !isLocked && !rewardAvailable);
    if (LevelIcon) LevelIcon->SetActive(tiered);
}

void BaseTaskUI::ShowRewards() {
    PopupViewer::ShowRewardPopup(task_.Reward);
}

namespace TaskTexts {
namespace {

// The patterns arrive as parameters, so fmt cannot check them at compile time and needs `runtime`.
// Each must be valid for a single integer argument.
std::string Lock(int level, IntFilter filter, const char* greater, const char* equal, const char* less) {
    switch (filter) {
        case IntFilter::EQUAL_OR_GREATER: return fmt::format(fmt::runtime(greater), level);
        case IntFilter::EQUAL: return fmt::format(fmt::runtime(equal), level);
        case IntFilter::EQUAL_OR_LESS: return fmt::format(fmt::runtime(less), level);
    }
    return {};
}

}  // namespace

std::string AchievementLock(int level, IntFilter filter) {
    return Lock(level, filter, "Achievement is available at the level {0}", "Achievements only available at level {0}",
                "Achievements available for level {0} or below");
}

std::string TaskLock(int level, IntFilter filter) {
    return Lock(level, filter, "Task is available at the level {0}", "Task only available at level {0}",
                "Task available for level {0} or below");
}

}  // namespace TaskTexts

// Dates are instants, so the device's local clock and UTC measure the same span.
std::string TasksTXTHandler::GetNextResetDateNotification(Date resetDate) {
    return "End in " + TimeUtils::CountdownTo(resetDate);
}

std::string TasksTXTHandler::GetNextResetUTCDateNotification(Date resetDate) {
    return GetNextResetDateNotification(resetDate);
}

}  // namespace vq
