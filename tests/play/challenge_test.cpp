#include "game/gameplay/challenges/challange_ui.h"
#include "game/gameplay/challenges/horse_race_challenge.h"
#include "game/gameplay/challenges/rescue_challenge.h"
#include "game/gameplay/challenges/transport_challenge.h"
#include "game/gameplay/challenges/waypoint_challenge.h"
#include "game/shell/settings/zyv_pref_base.h"
#include "support/rider.h"

namespace vq {
namespace {

/// Rides the points in turn.
void RideThrough(Rider& rider, std::initializer_list<Vec3> points, float reach = 4) {
    for (const Vec3 point : points) ASSERT_TRUE(rider.RideTo(point, reach)) << point.x << ", " << point.z;
}

/// Rides from the start down the trail to the windmill's crossing.
void RideToTheWindmill(Rider& rider) {
    RideThrough(rider, {{140, 0, -322}, {131, 0, -290}, {100, 0, -258}, {64, 0, -236}});
}

/// Presses "Enter Challenge" once the zone offers it.
void Enter(Game& game) {
    ASSERT_TRUE(game.PlayUntil([&] { return game.Sees("Enter Challenge"); }, 3));
    game.Click("Enter Challenge");
}

TEST(Challenges, TheRaceIsWonByARiderWhoKeepsToTheRings) {
    Game game({.scene = "island"});
    Rider rider(game);
    RideToTheWindmill(rider);
    RideThrough(rider, {{35, 0, -262}, {-25, 0, -280}, {-90, 0, -282}});
    Enter(game);
    game.Play(1.5f);
    game.Snap("race_intro");
    auto& race = FindObject("Race")->Require<HorseRaceChallenge>();
    EXPECT_TRUE(race.isActive && Challenge::inChallange);
    game.Play(3);
    const double t0 = Time::Now();
    for (const Vec3 ring : race.way->waypoints) {
        ASSERT_TRUE(rider.RideTo(ring, 3));
        fprintf(stderr, "ring %.1f %d speed %.1f racer %.1f\n", Time::Now() - t0, race.playerpos, rider.Horse().HorizontalSpeed(), 0.0f);
    }
    game.Play(0.5f);
    game.Snap("race_end");
    EXPECT_FALSE(race.isActive);
    EXPECT_EQ(race.rplayerpos, 1);
    EXPECT_TRUE(game.Sees("Finished 1ST"));
    game.Click("Well ridden!");
    game.Play(0.5f);
    EXPECT_FALSE(game.Sees("Finished"));
}

}  // namespace
}  // namespace vq
