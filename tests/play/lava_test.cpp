/*
 * Rides a horse over the lava course and checks what a crossing earns. Rider steers from point to
 * point, and the outcome is read back from LavaController, the screen and the shop. The cases are
 * a visit through the menus, a clean crossing, a flight past the checkpoints, and a fall followed
 * by a slower finish. The last one first runs the clean crossing in a process of its own, to have
 * a stored best time to compare with.
 */
#include "base/files.h"
#include "engine/content/scenes.h"
#include "game/economy/appearance/shopfetcher.h"
#include "game/gameplay/challenges/lava_controller.h"
#include "game/shell/settings/zyv_pref_base.h"
#include "support/process.h"
#include "support/rider.h"

namespace vq {
namespace {

/// The stones of the course, then the finish.
constexpr Vec3 kStones[] = {{-70, 0, 10}, {-38, 0, -12}, {-5, 0, 8}, {28, 0, -14}, {60, 0, 6}, {106, 0, 0}};

// Starting at a later index continues a ride from a stone already reached. Letting go at the end
// stops the steering.
void RideTheCourse(Rider& rider, int from = 0) {
    for (int i = from; i < std::ssize(kStones); ++i) ASSERT_TRUE(rider.RideTo(kStones[i], 2.5f)) << "stone " << i;
    rider.LetGo();
}

LavaController& Lava() {
    return FindObject("Lava")->Require<LavaController>();
}

TEST(Lava, IsReachedFromTheIslandAndLedBackFrom) {
    Game game({.scene = "island"});
    game.Play(1);
    game.Click("Explore");
    game.Play(1);
    game.Click("Lava Course");
    ASSERT_TRUE(game.PlayUntil([] { return Scenes::CurrentName() == "lava"; }));
    // The rider is created only after the lava scene has loaded, since the game starts on the
    // island.
    Rider rider(game);
    game.Play(1);
    game.Snap("lava_start");
    game.Click("Game/Pause");
    game.Play(0.5f);
    game.Click("paused/Home");
    ASSERT_TRUE(game.PlayUntil([] { return Scenes::CurrentName() == "island"; }));
}

/// Crosses at a gallop; shows the time and the reward.
void CrossCleanly(const Path& folder) {
    Game game({.scene = "lava", .dataFolder = folder});
    Rider rider(game);
    // Widget throws when it finds nothing, so this pair of checks shows that "Lobby" is there
    // before the crossing and gone after it.
    EXPECT_NO_THROW(game.Widget("Lobby"));
    RideTheCourse(rider);
    game.Play(1);
    game.Snap("lava_complete");
    EXPECT_THROW(game.Widget("Lobby"), std::runtime_error);
    EXPECT_FALSE(Lava().b_checkpoint);
    const int best = LavaController::BestTime();
    EXPECT_GT(best, 10);
    EXPECT_TRUE(game.Sees(LavaController::gettime(float(best))));
    EXPECT_TRUE(game.Sees("Lava Sparks"));
    EXPECT_TRUE(game.PlayUntil([] { return shopfetcher::instance->checkitem("com.Corvantis.Quellaris.magfire"); }));
}

TEST(Lava, AFlightOverTheCheckpointsToTheFinishEarnsNothing) {
    Game game({.scene = "lava"});
    Rider rider(game);
    game.Press(Key::Space);
    ASSERT_TRUE(game.PlayUntil([&] { return rider.Horse().IsIn(AnimalStateId::Fly); }, 5));
    // High over the lake, then down through the finish's ring.
    ASSERT_TRUE(rider.RideTo({-60, 30, 40}, 6));
    ASSERT_TRUE(rider.RideTo({104, 30, 40}, 6));
    ASSERT_TRUE(rider.RideTo({104, 3, 0}, 2));
    rider.LetGo();
    game.Play(2);
    game.Snap("lava_flown_over");
    // Reaching the finish with no checkpoint passed leaves the run open, and a best time of -1
    // means that no crossing has counted.
    EXPECT_TRUE(Lava().b_checkpoint);
    EXPECT_EQ(Lava().passed, 0);
    EXPECT_EQ(LavaController::BestTime(), -1);
    EXPECT_FALSE(game.Sees("You crossed the lava!"));
    // The clean crossing has to wait for its item, so two more seconds pass here before its
    // absence is trusted.
    game.Play(2);
    EXPECT_FALSE(shopfetcher::instance->checkitem("com.Corvantis.Quellaris.magfire"));
}

TEST(Lava, AFallStartsAgainAtTheLastCheckpointAndTheBestCrossingIsKept) {
    const TemporaryFolder folder;
    // In a process of its own, the first crossing shares no static state with the game below,
    // which can learn the best time only from the folder.
    ASSERT_TRUE(InOwnProcess([&] { CrossCleanly(folder.Get()); }));

    Game game({.scene = "lava", .dataFolder = folder.Get()});
    const int best = LavaController::BestTime();
    Rider rider(game);
    ASSERT_TRUE(rider.RideTo(kStones[0], 2.5f));
    ASSERT_TRUE(rider.RideTo(kStones[1], 2.5f));
    EXPECT_FALSE(FindObject("Checkpoint 1"));

    // Off the side of the next bridge, into the lava.
    ASSERT_TRUE(game.PlayUntil(
        [&] {
            // The target shares x = -38 with the stone just reached, so the horse heads straight
            // off its side. The constraint on x turning 1 marks the fall.
            rider.SteerTowards({-38, 0, 30});
            return rider.Horse().Body().constraints.position.x == 1;
        },
        15));
    game.Snap("lava_fall");
    rider.LetGo();
    game.Play(1);
    EXPECT_LT(rider.DistanceTo(kStones[1]), 4);
    EXPECT_EQ(rider.Horse().Body().constraints.position, glm::ivec3(0));

    // Index 2 is the next stone, as 0 and 1 were reached before the fall.
    RideTheCourse(rider, 2);
    game.Play(1);
    EXPECT_FALSE(Lava().b_checkpoint);
    EXPECT_EQ(LavaController::BestTime(), best);
    // This run includes the fall, so it takes at least as long as the best one, and both times are
    // shown.
    EXPECT_GE(Lava().elapsedtime, float(best));
    EXPECT_TRUE(game.Sees(LavaController::gettime(Lava().elapsedtime)));
    EXPECT_TRUE(game.Sees(LavaController::gettime(float(best))));
}

}  // namespace
}  // namespace vq
