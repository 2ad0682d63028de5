/*
 * Checks the texts and medals of the leaderboard rows. The place test draws several places on one
 * small scene and reads back the active medals and the number as a string. The countdown test
 * compares the text for dates before and after the game's start date.
 */
#include "game/community/leaderboards/leaderboard_texts.h"
#include "game/community/leaderboards/leaderboard_window.h"
#include "support/game.h"

namespace vq {
namespace {

using namespace std::chrono_literals;

TEST(LeaderboardRows, ThePlaceShowsAMedalForTheFirstThreeANumberBelowAndNothingForNoPlace) {
    Game game;
    PlaceDrawer& place = *game.Add(R"([{name: Place, PlaceDrawer: {Places: [Gold, Silver, Bronze], PlaceText: Number},
        children: [{name: Gold}, {name: Silver}, {name: Bronze}, {name: Number, Text: {}}]}])")
                              .GetComponent<PlaceDrawer>();
    game.Step();
    const auto shown = [&] {
        std::string medals;
        for (SceneObject* medal : place.Places) medals += medal->IsActiveSelf() ? medal->name : "";
        return medals + "|" + place.PlaceText->GetText();
    };
    const struct {
        // Counts from 0, while the number shown counts from 1, so 3 gives "4". A place of -1
        // stands for none.
        int place;
        const char* shows;
    } cases[] = {{0, "Gold|"}, {1, "Silver|"}, {2, "Bronze|"}, {3, "|4"}, {49, "|50"}, {-1, "|"}};
    // The same drawer is used throughout, so each draw must clear the last: -1 follows 49 and has
    // to remove the "50".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        place.Draw(c.place);
        EXPECT_EQ(shown(), c.shows);
    }
}

TEST(LeaderboardRows, TheCountdownShowsTheDaysAndStopsAtNothing) {
    Game game;
    const Date now = Game::kStartDate;
    EXPECT_EQ(LeaderboardTXTHandler::GetNextResetNotification(now + 2 * 24h + 4h), "End in 2 Days 04:00:00");
    EXPECT_EQ(LeaderboardTXTHandler::GetNextResetNotification(now + 50min), "End in 00:50:00");
    // A date already past gives zero without the "End in" words, not a negative time.
    EXPECT_EQ(LeaderboardTXTHandler::GetNextResetNotification(now - 1min), "00:00:00");
    EXPECT_EQ(LeaderboardTXTHandler::GetVersionText(3), "Version : 3");
}

}  // namespace
}  // namespace vq
