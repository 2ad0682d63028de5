/*
 * Rides to the challenges of the island and plays them to their ends: won, lost, restarted or out
 * of time. The helpers take the rider along the trail by fixed points, then press the button that
 * a zone offers on arrival. From there a test steers by the challenge's own waypoints, its arrow
 * or fixed points, and checks the challenge's state together with the texts on the screen.
 * Challenges that vanish at their end are held by Ref, the others by plain reference.
 */
#include "game/gameplay/challenges/challange_ui.h"
#include "game/gameplay/challenges/horse_race_challenge.h"
#include "game/gameplay/challenges/rescue_challenge.h"
#include "game/gameplay/challenges/transport_challenge.h"
#include "game/gameplay/challenges/waypoint_challenge.h"
#include "game/gameplay/herds/ai_animal_input.h"
#include "game/shell/cameras/cam_cont.h"
#include "game/shell/input/cross_input.h"
#include "game/shell/navigation/navigation_manager.h"
#include "game/shell/settings/zyv_pref_base.h"
#include "support/rider.h"

namespace vq {
namespace {

/// Rides the points in turn.
void RideThrough(Rider& rider, std::initializer_list<Vec3> points, float reach = 4) {
    // A point that isn't reached ends the ride here and names its coordinates in the failure.
    for (const Vec3 point : points) ASSERT_TRUE(rider.RideTo(point, reach)) << point.x << ", " << point.z;
    rider.LetGo();
}

/// Rides from the start down the trail to the windmill's crossing.
void RideToTheWindmill(Rider& rider) {
    RideThrough(rider, {{140, 0, -322}, {131, 0, -290}, {100, 0, -258}, {64, 0, -236}});
}

/// Rides from the start to the race's line.
void RideToTheRace(Rider& rider) {
    RideToTheWindmill(rider);
    RideThrough(rider, {{35, 0, -262}, {-25, 0, -280}, {-90, 0, -282}});
}

/// Presses the zone's button, which names its challenge, once the zone offers it.
void Enter(Game& game, std::string_view label) {
    // The zone may need a moment to notice the rider, so the label gets up to three seconds to
    // appear before it is clicked.
    ASSERT_TRUE(game.PlayUntil([&] { return game.Sees(label); }, 3)) << label;
    game.Click(label);
}

TEST(Challenges, TheRaceIsWonByARiderWhoKeepsToTheRings) {
    Game game({.scene = "island"});
    Rider rider(game);
    RideToTheRace(rider);
    Enter(game, "Race the herd");
    for (const char* shot : {"race_intro_1", "race_intro_2", "race_intro_3"}) {
        game.Play(1.4f);
        game.Snap(shot);
    }
    auto& race = FindObject("Race")->Require<HorseRaceChallenge>();
    EXPECT_TRUE(race.isActive && Challenge::inChallange);
    // Some 4.7 seconds have passed since entering (3 × 1.4 + 0.5), so the field has been let go:
    // the restart test finds it held at 3 seconds and free at 4.5.
    game.Play(0.5f);
    for (const Vec3 ring : race.way->waypoints) ASSERT_TRUE(rider.RideTo(ring, 3));
    game.Play(0.5f);
    game.Snap("race_end");
    EXPECT_FALSE(race.isActive);
    EXPECT_EQ(race.rplayerpos, 1);
    EXPECT_TRUE(game.Sees("Finished 1ST"));
    game.Click("Well ridden!");
    game.Play(0.5f);
    // The end panel has to be gone once its button is pressed.
    EXPECT_FALSE(game.Sees("Finished"));
}

TEST(Challenges, TheRaceIsFinishedByARiderWhoFollowsTheWayArrowFromWhereverItFaces) {
    Game game({.scene = "island"});
    Rider rider(game);
    RideToTheRace(rider);
    Enter(game, "Race the herd");
    auto& race = FindObject("Race")->Require<HorseRaceChallenge>();
    const SceneObject& arrow = NavigationManager::Get("arrow")->Object();
    ASSERT_TRUE(game.PlayUntil([&] { return arrow.IsActive(); }, 10));
    // Turned off the track, towards the sea.
    const Vec3 away = rider.Position() + 30.0f * Cross(race.way->dir(), kUp);
    // The point lies 30 to the side and counts as reached from 20 away, so the horse covers about
    // 10 and ends up facing off the track.
    ASSERT_TRUE(rider.RideTo(away, 20, 5));
    const Vec3 toRing = Normalize(Flat(race.trigger->Position() - rider.Position()));
    // A dot product below 0.7 means that the horse looks more than about 45 degrees away from the
    // ring; above 0.95, the arrow is within about 18 degrees of it. Without the first check the
    // arrow might merely be pointing where the horse faces.
    EXPECT_LT(Dot(rider.Horse().Forward(), toRing), 0.7f);
    EXPECT_GT(Dot(Normalize(Flat(arrow.Forward())), toRing), 0.95f);
    game.Snap("race_arrow");
    // The arrow is all that it goes by.
    ASSERT_TRUE(game.PlayUntil(
        [&] {
            // The target is set again each time, 10 ahead along the arrow, so the ride turns as
            // soon as the arrow moves on to another ring.
            rider.SteerTowards(rider.Position() + 10.0f * Flat(arrow.Forward()));
            return !race.isActive;
        },
        150));
    rider.LetGo();
    // The place isn't checked, since following the arrow only has to bring the rider to the
    // finish.
    EXPECT_TRUE(game.Sees("Finished"));
}

TEST(Challenges, ARestartLinesTheFieldUpAgainAndASlowRiderLoses) {
    Game game({.scene = "island"});
    Rider rider(game);
    RideToTheRace(rider);
    Enter(game, "Race the herd");
    auto& race = FindObject("Race")->Require<HorseRaceChallenge>();
    // True while the input of every horse in the field is overridden, which keeps them at the
    // line.
    const auto held = [&] {
        return std::ranges::all_of(race.inputs, [](const Ref<AIAnimalInput>& input) { return input->overrideinput; });
    };
    // The restart comes before the first start has let the field go. Three seconds later, six
    // after entering, that first start would long have released it, so a field still held proves
    // that its countdown was dropped.
    game.Play(3);
    game.Click("Restart");
    game.Play(3);
    EXPECT_TRUE(held()) << "released by the start before the restart";
    game.Play(1.5f);
    EXPECT_FALSE(held());

    // These presses are what sets this ride apart from the winning one over the same rings. The
    // slower ride gets a higher limit for each ring.
    game.Hold(Key::Z);
    game.Step(2);
    game.Release(Key::Z);
    game.Hold(Key::Z);
    game.Step(2);
    game.Release(Key::Z);
    for (const Vec3 ring : race.way->waypoints) ASSERT_TRUE(rider.RideTo(ring, 3, 120));
    game.Play(0.5f);
    EXPECT_EQ(race.rplayerpos, 4);
    EXPECT_TRUE(game.Sees("Finished 4TH"));
}

TEST(Challenges, TheFoalsFollowTheRiderHome) {
    Game game({.scene = "island"});
    Rider rider(game);
    RideToTheWindmill(rider);
    RideThrough(rider, {{42, 0, -185}, {32, 0, -140}, {-25, 0, -105}, {-100, 0, -60}, {-170, 0, -40}, {-240, 0, -4}});
    Enter(game, "Rescue the foals");
    // The challenge is destroyed when it ends, and a Ref then tests false, where a plain reference
    // would be left dangling.
    const Ref<RescueChallenge> alive = &FindObject("Rescue")->Require<RescueChallenge>();
    game.Play(1);
    game.Snap("rescue_start");
    // At a walk, so that the foals keep up.
    for (const Vec3 point : {Vec3(-205, 0, -20), {-172, 0, -42}}) {
        ASSERT_TRUE(game.PlayUntil(
            [&] {
                // Steering comes first and the axis second, so that the walking pace of 0.6 is
                // what stands. Both are set anew each time the condition is tested.
                rider.SteerTowards(point);
                CrossInput::SetAxis(CrossInput::Axis::Vertical, 0.6f);
                return rider.DistanceTo(point) < 4;
            },
            40));
    }
    rider.LetGo();
    ASSERT_TRUE(game.PlayUntil([&] { return !alive; }, 20));
    game.Snap("rescue_end");
    EXPECT_FALSE(Challenge::inChallange);
    EXPECT_FALSE(game.Sees("Rescue the foals"));
}

TEST(Challenges, TheWagonIsPulledToTheBarn) {
    Game game({.scene = "island"});
    Rider rider(game);
    RideToTheWindmill(rider);
    RideThrough(rider, {{42, 0, -185}, {32, 0, -140}, {-22, 0, -106}});
    Enter(game, "Deliver the hay");
    const Ref<TransportChallenge> transport = &FindObject("Transport")->Require<TransportChallenge>();
    // The wagon outlives the challenge, so it can be held by reference and measured after the end.
    const SceneObject& wagon = *FindObject("Hay wagon");
    game.Play(1);
    game.Snap("transport_start");
    EXPECT_LT(Distance(wagon.Position(), rider.Position()), 5);
    ASSERT_TRUE(rider.RideTo({-100, 0, -62}, 9.5f));
    game.Play(0.2f);
    game.Snap("transport_end");
    EXPECT_FALSE(transport);
    EXPECT_LT(Distance(wagon.Position(), rider.Position()), 6);
    // The wagon still stands behind the horse: the camera stays back over it until the end panel is closed.
    EXPECT_FLOAT_EQ(CamCont::instance->zoom, 1.7f);
    game.Click("Well ridden!");
    game.Play(0.5f);
    // Closing the panel gives the camera back its ordinary distance.
    EXPECT_FLOAT_EQ(CamCont::instance->zoom, 1);
}

TEST(Challenges, TheWindmillRunKeepsTheBestTime) {
    Game game({.scene = "island"});
    Rider rider(game);
    RideToTheWindmill(rider);
    Enter(game, "Windmill run");
    auto& course = FindObject("Course")->Require<WaypointChallenge>();
    game.Play(1);
    // The clock runs from the moment of entering, without an intro as in the race.
    EXPECT_TRUE(game.Sees("00:01"));
    for (const Vec3 star : course.waypoint->waypoints) ASSERT_TRUE(rider.RideTo(star, 3));
    game.Play(0.5f);
    game.Snap("course_end");
    EXPECT_FALSE(course.isActive);
    // The bounds catch a time that was not kept or not measured in seconds. As this is the first
    // run, the best time shown must equal the run's own.
    const int best = ZyvPrefBase::GetInt("windmillrun");
    EXPECT_GT(best, 10);
    EXPECT_LT(best, 40);
    EXPECT_TRUE(game.Sees(fmt::format("Time: {}", best)));
    EXPECT_TRUE(game.Sees(fmt::format("Min Time: {}", best)));
}

TEST(Challenges, AWindmillRunThatRunsOutOfTimeIsLostAndKeepsNoTime) {
    Game game({.scene = "island"});
    Rider rider(game);
    RideToTheWindmill(rider);
    Enter(game, "Windmill run");
    auto& course = FindObject("Course")->Require<WaypointChallenge>();
    // One star is taken and the rest left, which is the "1 of" looked for below.
    ASSERT_TRUE(rider.RideTo(course.waypoint->waypoints.front(), 3));
    rider.LetGo();
    // Waits for the course's own limit with two seconds to spare.
    ASSERT_TRUE(game.PlayUntil([&] { return !course.isActive; }, course.time + 2));
    game.Play(0.5f);
    game.Snap("course_timed_out");
    EXPECT_TRUE(course.timedOut);
    EXPECT_TRUE(game.Sees("Out of time!"));
    EXPECT_TRUE(game.Sees("1 of"));
    EXPECT_FALSE(game.Sees("Challenge complete!"));
    // Looks at how texts begin, because "Time:" could also stand inside another line, as in "Min
    // Time:".
    EXPECT_FALSE(std::ranges::any_of(game.Texts(), [](const std::string& text) { return text.starts_with("Time:"); }));
    // The second argument is what GetInt returns when nothing is stored, so getting it back shows
    // that the lost run wrote no time.
    EXPECT_EQ(ZyvPrefBase::GetInt("windmillrun", WaypointChallenge::kNoBest), WaypointChallenge::kNoBest);
    game.Click("Try again later");
    game.Play(0.5f);
    EXPECT_FALSE(game.Sees("Out of time!"));
}

}  // namespace
}  // namespace vq
