/*
 * Drives a horse through the game loop and checks speed, footing, falls, outside forces and modes.
 * Steering comes either from held keys or from direct Move calls, and a Move order stays in force
 * until another Move or a Stop replaces it. Each test builds its own game and ground before adding
 * the horse, then plays for a set time or until a condition holds. Terrain is given as a height
 * function of x and z, so expected slopes can be worked out by hand.
 */
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "support/near.h"
#include "support/test_horse.h"
#include "support/test_land.h"

namespace vq {
namespace {

using enum AnimalStateId;

float Level(float, float) {
    return 0;
}

// Height of the horse's position above the land at that spot, negative when it has sunk. Calling
// value() makes a spot without land fail loudly instead of giving a number.
float Clearance(const AnimalController& horse) {
    const Vec3 position = horse.Object().Position();
    return position.y - Physics::LandAt(position).value().point.y;
}

TEST(Animal, KeysTakeItThroughItsGaitsAndToAStop) {
    Game game;
    AddLand(600, Level);
    AnimalController& horse = AddHorse(game, {0, 0, -250});
    // Three seconds let the speed change finish before the body and the animator are compared with
    // the same target.
    const auto settlesAt = [&](float speed) {
        game.Play(3);
        EXPECT_NEAR(horse.HorizontalSpeed(), speed, 0.1f);
        EXPECT_NEAR(horse.GetAnimator()->GetFloat("Speed"), speed, 0.1f);
    };
    game.Hold(Key::W);
    settlesAt(12);
    game.Hold(Key::LeftShift);
    settlesAt(17);
    game.Release(Key::LeftShift);
    // Each press of Z goes one gait down from 12. The repeated 1.6 checks that the slowest gait
    // holds when there is nothing below it.
    for (const float speed : {7.5f, 4.0f, 1.6f, 1.6f}) {
        game.Press(Key::Z);
        settlesAt(speed);
    }
    game.Press(Key::X);
    settlesAt(4);
    game.Release(Key::W);
    settlesAt(0);
    EXPECT_TRUE(horse.IsIn(Idle));
}

TEST(Animal, PullingBackTurnsItAboutOnceUnderAChasingCamera) {
    Game game;
    AddLand(200, Level);
    SceneObject& camera = game.Add("[{name: View, tag: MainCamera, Camera: {}}]");
    AnimalController& horse = AddHorse(game);
    game.Hold(Key::S);
    for (int frame = 0; frame < 240; ++frame, game.Step()) {
        // The camera swings 5% of the way towards the horse's heading in each frame. Were "back"
        // read afresh from the camera, the horse would turn again once the camera came round
        // behind it; a final velocity of -12 along z shows that it turned once.
        camera.SetRotation(Slerp(camera.Rotation(), horse.Object().Rotation(), 0.05f));
    }
    EXPECT_TRUE(Near(horse.Body().velocity, {0, 0, -12}, 0.3f));
}

TEST(Animal, GallopsOverHillsWithItsHoovesOnTheGroundAndItsBodyAlongIt) {
    Game game;
    // The slope is 5/8 * cos(z / 8), so the steepest ground is atan(0.625), about 32 degrees.
    AddLand(300, [](float, float z) { return 5 * std::sin(z / 8); });
    AnimalController& horse = AddDrivenHorse(game, {0, 0, 0});
    horse.pace.sprint = true;
    horse.Move({0, 0, 40});
    float steepest = 0;
    for (int frame = 0; frame < 420; ++frame, game.Step()) {
        ASSERT_TRUE(horse.IsGrounded());
        ASSERT_NEAR(Clearance(horse), 0, 0.12f);
        const Vec3 ground = Physics::LandAt(horse.Object().Position())->normal;
        // The horse starts upright at z = 0, on the steepest part, so its body is first about 32
        // degrees off the normal. The limit of 35 gives it 30 frames to tilt before 14 applies.
        ASSERT_LT(Angle(horse.bodyPivot->Up(), ground), frame < 30 ? 35 : 14);
        steepest = std::max(steepest, std::abs(horse.pitch));
    }
    // Reaching 27 of the possible 32 degrees proves that the body really pitched, which the
    // per-frame checks with their tolerance leave open.
    EXPECT_GT(steepest, 27);
    EXPECT_GT(horse.Object().Position().z, 90);

    horse.Move(kRight);
    game.Play(0.25f);
    EXPECT_LT(horse.bank, -5);
}

TEST(Animal, CannotClimbACliffButGetsPastItAndPastATree) {
    Game game;
    // A block 12 high spans x from -10 to 10 and z from 20 to 40. The first run meets it head on
    // at x = 0, the second meets the tree at x = 50.
    AddLand(200, [](float x, float z) { return std::abs(x) < 10 && z > 20 && z < 40 ? 12.0f : 0; });
    game.Add("[{name: Tree, position: [50, 2, 20], CapsuleCollider: {height: 6}}]");
    for (const float x : {0.0f, 50.0f}) {
        SCOPED_TRACE(x);
        AnimalController& horse = AddDrivenHorse(game, {x, 0, 0});
        // The slight sideways part keeps the approach from being exactly square to the obstacle.
        horse.Move({0.02f, 0, 1});
        float highest = 0;
        EXPECT_TRUE(game.PlayUntil(
            [&] {
                highest = std::max(highest, horse.Object().Position().y);
                return horse.Object().Position().z > 45;
            },
            15));
        // Tracking the peak over the whole run rules out a horse that went over the top and came
        // down again before z = 45.
        EXPECT_LT(highest, 1);
        horse.Stop();
    }
}

TEST(Animal, FallsLandsAndNeverEndsUpUnderOrOutsideTheWorld) {
    Game game;
    AddLand(100, Level);
    AnimalController& horse = AddDrivenHorse(game);
    const auto landsAfterBeingPut = [&](Vec3 place) {
        horse.Object().SetPosition(place);
        // These steps let the horse react to its new place; without them the wait could end at
        // once on the Idle state from before the move.
        game.Step(3);
        return game.PlayUntil([&] { return horse.IsIn(Idle); }, 20);
    };
    for (const Vec3 place : {Vec3(0, 200, 0), Vec3(10, -30, 0), Vec3(90, 0, 0)}) {
        EXPECT_TRUE(landsAfterBeingPut(place));
        game.Play(0.2f);
        EXPECT_NEAR(Clearance(horse), 0, 0.01f);
    }

    game.Add("[{name: Edge, RoamingArea: {radius: 40, margin: 15}}]");
    horse.Move(kRight);
    // The wait ends as soon as the horse is more than 40 from the origin, so it has to stay inside
    // for the full 10 seconds.
    EXPECT_FALSE(game.PlayUntil([&] { return Length(horse.Object().Position()) > 40; }, 10));
}

TEST(Animal, WandersWildLandWithoutSinkingOrSticking) {
    Game game;
    AddLand(400, [](float x, float z) { return 9 * std::sin(x / 7) * std::cos(z / 9) + 1.5f * std::sin(x + z); });
    game.Add("[{name: Edge, RoamingArea: {radius: 180}}]");
    AnimalController& horse = AddDrivenHorse(game);
    horse.pace.sprint = true;
    // The fixed seed makes the same walk come out in each run, so a failing leg can be repeated.
    Random random(3);
    int slowLegs = 0;
    for (int leg = 0; leg < 40; ++leg) {
        const Vec3 from = horse.Object().Position();
        horse.Move(Normalize(Flat(random.OnUnitSphere())));
        ASSERT_FALSE(game.PlayUntil([&] { return Clearance(horse) < -0.7f; }, 3));
        // Counts slow legs in a row: one leg of 2 or more sets it back to zero. Two short legs may
        // be a turn against a slope, but a third in a row fails.
        slowLegs = Distance(from, horse.Object().Position()) < 2 ? slowLegs + 1 : 0;
        ASSERT_LT(slowLegs, 3) << "stuck in leg " << leg;
    }
}

TEST(Animal, SurvivesBeingFrozenFreedAndFlung) {
    Game game;
    AddLand(100, Level);
    AnimalController& horse = AddDrivenHorse(game);
    horse.Move(kForward);
    game.Play(1);
    horse.Body().constraints = BodyConstraints::All();
    game.Step(2);
    // The reference is taken two steps after the constraints are set, so that movement still
    // settling in those steps is not counted.
    const Vec3 frozenAt = horse.Object().Position();
    game.Play(0.2f);
    EXPECT_TRUE(Near(horse.Object().Position(), frozenAt));

    horse.Body().constraints = {};
    // The forward order from before the freeze is still in force and would keep the horse from
    // coming to rest in Idle.
    horse.Stop();
    horse.SetExternalForce(kUp * 30.0f, 2);
    EXPECT_TRUE(game.PlayUntil([&] { return Clearance(horse) > 3; }, 2));
    EXPECT_TRUE(game.PlayUntil([&] { return horse.IsIn(Idle); }, 5));
    EXPECT_TRUE(Near(horse.Up(), kUp));
}

TEST(Animal, RidesAMovingPlatformAndLetsASiblingReplaceItsVelocity) {
    Game game;
    SceneObject& platform = game.Add("[{name: Raft, position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}]");
    AnimalController& horse = AddDrivenHorse(game);
    // Sixty moves of (0.1, 0.05, 0) add up to (6, 3, 0). The raft's top starts at -0.5 + 0.5 = 0,
    // so the horse standing on it must end at the same offset.
    for (int frame = 0; frame < 60; ++frame, game.Step())
        platform.SetPosition(platform.Position() + Vec3(0.1f, 0.05f, 0));
    game.Step(10);
    EXPECT_TRUE(Near(horse.Object().Position(), {6, 3, 0}, 0.02f));

    // The listener overwrites the velocity after the horse has stepped. The horse was given no
    // Move, so a speed of 3 can come from here alone.
    horse.stepped.Add(Untied([&] { horse.Body().velocity = {0, 0, 3}; }));
    game.Play(1);
    EXPECT_NEAR(horse.HorizontalSpeed(), 3, 0.01f);
}

TEST(Animal, GrazingYieldsToMovingButRearingDoesNot) {
    Game game;
    AddLand(100, Level);
    AnimalController& horse = AddDrivenHorse(game);
    std::string story;
    horse.modes.started.Add(Untied([&](int mode, int ability) { story += fmt::format("+{}.{}", mode, ability); }));
    horse.modes.ended.Add(Untied([&] { story += "-"; }));

    // An unknown ability is refused and raises no event, which is why the story below begins with
    // 4.2.
    EXPECT_FALSE(horse.modes.Play(4, 99));
    EXPECT_TRUE(horse.modes.Play(4, 2));
    game.Play(1);
    EXPECT_EQ(horse.GetAnimator()->CurrentState().name, NameId("Graze"));
    horse.Move(kForward);
    game.Step(2);
    // The Move order is still in force here. Ability 1 must hold the horse back for 1.5 seconds,
    // and the same order then carries it on without a second call.
    horse.modes.PinMode(4);
    horse.modes.PinAbility(1);
    EXPECT_TRUE(horse.modes.ActivatePinned());
    game.Play(1.5f);
    EXPECT_LT(horse.Object().Position().z, 0.5f);
    game.Play(2);
    EXPECT_GT(horse.Object().Position().z, 5);
    // The first "-" comes from moving, which ends the grazing; the second comes when ability 1
    // runs out.
    EXPECT_EQ(story, "+4.2-+4.1-");
}

}  // namespace
}  // namespace vq
