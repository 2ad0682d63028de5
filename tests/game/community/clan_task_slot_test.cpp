/*
 * Checks how a clan task's slot presents the task's state, and how the time left until a reset is
 * written. The slot test displays one task in several states and reads back its note and its
 * visible buttons as a string. The countdown test passes dates at fixed distances from the game's
 * start date.
 */
#include "game/community/clans/clan_screens.h"
#include "support/game.h"

namespace vq {
namespace {

TEST(ClanTaskSlot, ShowsTheTasksStateWithOnlyTheButtonThatItAllows) {
    Game game;
    ClanTaskSlotUI& slot = *game.Add("[{Canvas: {}, children: [{from: clans/task}]}]").GetInChildren<ClanTaskSlotUI>();
    game.Step();
    // Joins the note, " |" and the name of each active button after a space. A task under way has
    // an empty note and so reads " | Add".
    const auto shown = [&] {
        std::string buttons;
        for (const Ref<SceneObject>& button : {slot.AddPointBt, slot.CompleteBtn, slot.LockBtn})
            buttons += button->IsActiveSelf() ? " " + button->name : "";
        return slot.NotifyLabel->PlainText() + " |" + buttons;
    };
    const struct {
        const char* what;
        BaseTaskState state;
        const char* shows;
    } cases[] = {
        {"under way", {.CurrentStep = 1}, " | Add"},
        {"completed, its members not yet paid", {.IsComplete = true, .CurrentStep = 3}, "Task completed! | Done"},
        {"completed and paid", {.IsComplete = true, .CurrentStep = 3, .Rewarded = true}, "Task completed! | Done"},
        {"locked", {.IsAvailable = false}, "Task is available at the level 5 | Locked"},
    };
    // The slot is reused, so each display must also switch off the button and replace the note
    // left by the case before. The level 5 in the locked note comes from LockLevel.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QuobClanTask task;
        task.ID = "chests";
        task.Title = "Treasure Hunt";
        task.Type = TaskType::STEPS;
        task.Steps = 3;
        task.LockLevel = 5;
        task.LevelFilter = IntFilter::EQUAL_OR_GREATER;
        task.TaskState = c.state;
        slot.Display(task);
        EXPECT_EQ(shown(), c.shows);
    }
}

TEST(TaskCountdown, ShowsTheDaysOnlyWhenAWholeDayIsLeft) {
    using namespace std::chrono_literals;
    Game game;
    const Date now = Game::kStartDate;
    // 26 hours split into 1 day and 2 hours; the 30 minutes below leave no whole day, so the day
    // part is dropped.
    EXPECT_EQ(TasksTXTHandler::GetNextResetUTCDateNotification(now + 26h), "End in 1 Days 02:00:00");
    EXPECT_EQ(TasksTXTHandler::GetNextResetUTCDateNotification(now + 30min), "End in 00:30:00");
    EXPECT_EQ(TasksTXTHandler::GetNextResetDateNotification(now + 2 * 24h + 5h + 3min + 9s), "End in 2 Days 05:03:09");
}

}  // namespace
}  // namespace vq
