/*
 * Opens the events window at a fixed hour, from the lobby's island and from its panel, and checks
 * the badge, the list with its countdowns, and the details that take the list's place until Back
 * is pressed.
 */
#include "game/community/events/events_badge.h"
#include "support/online_game.h"

namespace vq {
namespace {

using namespace std::chrono_literals;

TEST(EventsWindow, ListsEachEventWithItsCountdownAndOpensItsDetails) {
    // Wednesday, 18:30: the Golden Hour is on.
    OnlineGame game(Transport::Embedded, {.scene = "lobby", .start = Game::kStartDate + 6h + 30min});
    game.Step(3);
    const EventsBadge& badge = *FindComponent<EventsBadge>();
    EXPECT_TRUE(badge.Back->IsActive());
    EXPECT_EQ(badge.Count->PlainText(), "1");

    game.Submit("Events island");
    EXPECT_TRUE(game.Sees("Golden Hour") && game.Sees("Event end in 00D:01:"));
    // Minutes are left out as the clock runs. Two days and five hours after Wednesday 18:30 is
    // Friday 23:30, so the fair starts within the hour after that.
    EXPECT_TRUE(game.Sees("Weekend Fair") && game.Sees("Event start in 02D:05:"));
    EXPECT_TRUE(game.Sees("Race Week") && game.Sees("Champions"));
    game.Snap("events");

    game.Submit("Golden Hour");
    EXPECT_TRUE(game.Sees("Every evening at six"));
    EXPECT_FALSE(game.Sees("Weekend Fair"));
    game.Snap("events_detail");
    game.Submit("Back");
    EXPECT_TRUE(game.Sees("Weekend Fair"));
    game.Submit("EventsWindow/Close");
    EXPECT_FALSE(game.Sees("Weekend Fair"));

    game.Submit("Events");
    EXPECT_TRUE(game.Sees("Weekend Fair")) << "the panel's button opens it too";
}

}  // namespace
}  // namespace vq
