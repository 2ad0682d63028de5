/*
 * Rides the horse through the winter scene from point to point and checks what the ground does to
 * it: tracks, gliding on ice, the chute and deep snow. The last test rides nowhere; it checks that
 * the hour, the day and the weather pass from one process to the next through a shared data
 * folder. Each leg of a ride starts where the one before it ended.
 */
#include "engine/content/scenes.h"
#include "game/shell/settings/zyv_pref_base.h"
#include "game/world/ambience/sky_time_save.h"
#include "game/world/passes/ofscreen_pass.h"
#include "game/world/snow/dragon_skid.h"
#include "game/world/snow/skidmarks.h"
#include "support/process.h"
#include "support/rider.h"

namespace vq {
namespace {

TEST(Winter, IsReachedFromTheMenuAndHasTracksAndIce) {
    Game game({.scene = "island"});
    game.Play(1);
    game.Click("Explore");
    game.Play(1);
    game.Click("Snowy Valley");
    ASSERT_TRUE(game.PlayUntil([] { return Scenes::CurrentName() == "winter"; }));
    Rider rider(game);
    const DragonSkid& skid = rider.Horse().Require<DragonSkid>();
    game.Play(3);
    game.Snap("winter_start");
    EXPECT_FALSE(OfscreenPass::disableoffscreen);

    ASSERT_TRUE(rider.RideTo({404, 0, 275}));
    game.Snap("winter_hut");
    ASSERT_TRUE(rider.RideTo({402, 0, 320}));
    EXPECT_GT(Skidmarks::instance->SegmentCount(), 100);
    ASSERT_TRUE(rider.RideTo({410, 0, 375}));
    EXPECT_TRUE(skid.onice);
    // Taken before letting go, so the distance below is glide alone: over 20 in two seconds, more
    // than 10 a second on average.
    const Vec3 letGoAt = rider.Position();
    rider.LetGo();
    game.Play(2);
    game.Snap("winter_ice");
    EXPECT_GT(rider.DistanceTo(letGoAt), 20);
    EXPECT_EQ(rider.Horse().stance, 25);

    game.Click("Night");
    game.Play(0.5f);
    game.Snap("winter_night");
}

TEST(Winter, TheChuteIsRiddenToItsEndAndDeepSnowIsSlow) {
    Game game({.scene = "winter"});
    Rider rider(game);
    const DragonSkid& skid = rider.Horse().Require<DragonSkid>();
    for (const Vec3 point : {Vec3(404, 0, 300),
                             {330, 0, 310},
                             {240, 0, 335},
                             {180, 0, 400},
                             {185, 0, 480},
                             {225, 0, 520},
                             {255, 0, 501}}) {
        // Stops at the first point missed, since the later legs would start from the wrong place.
        ASSERT_TRUE(rider.RideTo(point));
    }
    game.Snap("winter_top");
    ASSERT_TRUE(rider.RideTo({282, 0, 493}));
    // Nobody steers from here on: the slide itself has to bring the horse within 5 of the chute's
    // end.
    rider.LetGo();
    game.Play(2);
    EXPECT_TRUE(skid.sliding);
    game.Snap("winter_chute");
    ASSERT_TRUE(game.PlayUntil([&] { return rider.DistanceTo({362, 0, 398}) < 5; }, 20));
    game.Play(1);
    EXPECT_FALSE(skid.sliding);

    ASSERT_TRUE(game.PlayUntil(
        [&] {
            rider.SteerTowards({560, 0, 300});
            // Both must hold at once, so being slow at another pace doesn't count as deep snow.
            return rider.Horse().pace.Index() == 2 && rider.Horse().HorizontalSpeed() < 6;
        },
        40));
    EXPECT_FALSE(Skidmarks::instance->psnow->Particles().empty());
    game.Snap("winter_deep");
}

TEST(DayClock, ARestartGoesBackToTheLastFullHour) {
    const TemporaryFolder folder;
    // The first game gets a process of its own, so only the folder can carry its state to the
    // second.
    ASSERT_TRUE(InOwnProcess([&] {
        Game game({.scene = "winter", .dataFolder = folder.Get()});
        game.Step(3);
        SkyClock& clock = *FindComponent<SkyClock>();
        Weather& weather = *FindComponent<Weather>();
        weather.changeChance = 0;
        weather.Force(2);
        clock.SetTimeOfDay(23.8f);
        game.Click("Fast");
        // From 23.8, or 23:48, the clock passes midnight, which makes it day 2. Waiting until
        // after 1:30 tells going back to 1 apart from rounding to 2.
        ASSERT_TRUE(game.PlayUntil([&] { return clock.Hour() == 1 && clock.Minute() > 30; }, 6));
        game.Click("Fast");
        EXPECT_EQ(clock.nightLength, 5);
    }));
    Game game({.scene = "island", .dataFolder = folder.Get()});
    game.Step(3);
    // The tolerance of 0.02 hours is 72 seconds on the clock, room for the three steps just
    // played.
    EXPECT_NEAR(FindComponent<SkyClock>()->TimeOfDay(), 1, 0.02);
    EXPECT_EQ(FindComponent<Weather>()->ActiveIndex(), 2);
    EXPECT_EQ(SkyTimeSave::GetDay(), 2);

    // Stored before the load, which must not take 9 over but start with weather 0.
    ZyvPrefBase::SetInt("currentWeather", 9);
    Scenes::Load("winter");
    game.Step(3);
    EXPECT_EQ(FindComponent<Weather>()->ActiveIndex(), 0);
}

}  // namespace
}  // namespace vq
