/*
 * Plays the lobby's achievements, daily tasks and daily bonus, and holds what the windows show
 * against what the server says. Submit clicks a widget by name and Press clicks an object at its
 * place on screen; both end in the local Settle, so the next check finds the answers applied.
 * Coins are read through Shopper before the first click, and later balances are stated relative to
 * that number. SlotOf leads from a task's ID to the slot that shows it.
 */
#include "protocol/community/tasks.h"
#include "engine/ui/rect_transform.h"
#include "game/community/achievements/achievements_window.h"
#include "game/community/calendar/calendar_badge.h"
#include "game/community/calendar/calendar_window.h"
#include "game/community/profile_tasks/profile_tasks_window.h"
#include "support/online_game.h"
#include "support/shopper.h"

namespace vq {
namespace {

/// Clicks, and plays until the server has answered everything that followed.
void Settle(OnlineGame& game) {
    // Four rounds, because the answer to a click may itself lead to another request.
    for (int i = 0; i < 4; ++i) {
        game.Settle();
        game.Step();
    }
}
void Submit(OnlineGame& game, std::string_view button) {
    game.Click(button);
    Settle(game);
}
// For buttons that belong to one slot among many, where a name would not single one out. A null or
// inactive button records a failure and is not clicked.
void Press(OnlineGame& game, const Ref<SceneObject>& button) {
    ASSERT_TRUE(button && button->IsActive());
    game.ClickAt(RectTransform::Of(*button).ScreenArea().Center());
    Settle(game);
}

// Fits a component that has Object() and Task(). Inactive slots do not count, even if they hold
// the task. It throws when nothing matches, so callers can use the result directly, and a test can
// check that a task is shown by expecting no throw.
template <class Slot>
Slot& SlotOf(std::string_view task) {
    for (Slot* slot : FindComponents<Slot>()) {
        if (slot->Object().IsActive() && slot->Task().ID == task) return *slot;
    }
    throw std::runtime_error(fmt::format("no slot shows {}", task));
}

TEST(LobbyTasks, AnAchievementIsCompletedAndCollectedAndTheDailyTasksAreDrawnAnew) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    const Shopper self = game.Self();
    const int coins = self.Coins();

    Submit(game, "Achievements");
    EXPECT_TRUE(game.Sees("First Hello") && game.Sees("Achievement not yet completed"));
    // The slot is looked up anew for each press, so a window that rebuilds its slots after an
    // answer leaves no stale reference behind.
    Press(game, SlotOf<AchievementUI>("first_hello").AddPointBt);
    EXPECT_TRUE(game.Sees("Achievement completed!"));
    game.Snap("lobby_achievements");
    // Completing pays nothing yet; the 50 coins come with this second press.
    Press(game, SlotOf<AchievementUI>("first_hello").RewardBt);
    EXPECT_EQ(self.Coins(), coins + 50);
    EXPECT_TRUE(game.Sees(std::to_string(coins + 50))) << "the balance shows what was collected";
    EXPECT_TRUE(SlotOf<AchievementUI>("first_hello").CompleteBtn->IsActive());
    Submit(game, "Completed");
    EXPECT_TRUE(game.Sees("First Hello"));
    EXPECT_FALSE(game.Sees("Task Regular"));
    Submit(game, "AchievementsWindow/Close");

    Submit(game, "Daily tasks");
    EXPECT_TRUE(game.Sees("End in "));
    const std::vector<ProfileTasksUI*> slots = FindComponents<ProfileTasksUI>();
    ASSERT_FALSE(slots.empty());
    // A copy of the ID, as the press below may change what the slots show.
    const std::string first = slots.front()->Task().ID;
    Press(game, SlotOf<ProfileTasksUI>(first).AddPointBt);
    const FunctionProfileTasksRequest daily{{}, {}, "daily"};
    const auto before = self.Call(ServerFunctions::GetTasksForProfileMethod, daily);
    // Exactly one daily task has moved: the point went to the chosen one and to no other.
    EXPECT_EQ(std::ranges::count_if(before->Tasks, [](const QuobTask& task) { return task.CurrentStep() > 0; }), 1);
    game.Snap("lobby_daily_tasks");

    Submit(game, "New tasks");
    const auto after = self.Call(ServerFunctions::GetTasksForProfileMethod, daily);
    EXPECT_EQ(after->Tasks.size(), 3u);
    for (const QuobTask& task : after->Tasks) EXPECT_EQ(task.CurrentStep(), 0) << task.ID;
    // SlotOf throws for a task that no active slot shows, so this ties the server's new list to
    // the window.
    for (const QuobTask& task : after->Tasks) EXPECT_NO_THROW(SlotOf<ProfileTasksUI>(task.ID));
}

/// What the badge over the daily bonus shows; 0 while it is hidden.
int BonusBadge() {
    const std::vector<CalendarBadge*> badges = FindComponents<CalendarBadge>();
    if (badges.size() != 1) throw std::runtime_error("the lobby has no one badge over the daily bonus");
    // A hidden badge gives 0 whatever its text still says. In a visible one, text that does not
    // begin with a number makes stoi throw.
    return badges[0]->Back->IsActive() ? std::stoi(badges[0]->Count->GetText()) : 0;
}

TEST(LobbyTasks, TheDailyBonusCollectsItsFirstDayAndShowsWhatIsForSale) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    const Shopper self = game.Self();
    const int coins = self.Coins();
    EXPECT_EQ(BonusBadge(), 1);
    // Switched on again, it shows nothing until the server has counted anew.
    SceneObject& badge = FindComponents<CalendarBadge>().at(0)->Object();
    badge.SetActive(false);
    badge.SetActive(true);
    EXPECT_EQ(BonusBadge(), 0);
    game.Settle();
    game.Step();
    EXPECT_EQ(BonusBadge(), 1);

    Submit(game, "Daily bonus");
    EXPECT_TRUE(game.Sees("Day 1") && game.Sees("Day 7") && game.Sees("Not Available"));
    // The window is kept for the whole test, but CurrentCalendar is asked again each time because
    // another choice in the list changes it.
    const CalendarWindow& window = *FindComponents<CalendarWindow>().at(0);
    ASSERT_TRUE(window.CurrentCalendar());
    EXPECT_EQ(window.CurrentCalendar()->ID, "daily_bonus") << "the first is selected";
    game.Snap("lobby_daily_bonus");
    Press(game, window.CollectBtn);
    EXPECT_EQ(self.Coins(), coins + 25);
    EXPECT_TRUE(game.Sees(std::to_string(coins + 25)));
    EXPECT_FALSE(window.CollectBtn->IsActive());
    // Position 0 is day 1. Once it is rewarded the button goes and the badge falls from 1 to
    // hidden.
    EXPECT_TRUE(window.CurrentCalendar()->Positions.at(0).Rewarded);
    EXPECT_EQ(BonusBadge(), 0);

    Submit(game, "Moon Month");
    EXPECT_EQ(window.CurrentCalendar()->ID, "monthly_moon");
    // A calendar for sale offers its price in place of Collect. After the purchase the two buttons
    // change places.
    EXPECT_TRUE(window.PurchaseBtn->Object().IsActive() && game.Sees("400"));
    EXPECT_FALSE(window.CollectBtn->IsActive());
    // PurchaseBtn is a component, so Press gets a Ref to the object it sits on.
    Press(game, Ref<SceneObject>(&window.PurchaseBtn->Object()));
    EXPECT_EQ(self.Coins(), coins + 25 - 400);
    EXPECT_TRUE(window.CurrentCalendar()->IsAvailable);
    EXPECT_FALSE(window.PurchaseBtn->Object().IsActive());
    EXPECT_TRUE(window.CollectBtn->IsActive()) << "today's day of the month opens";
}

}  // namespace
}  // namespace vq
