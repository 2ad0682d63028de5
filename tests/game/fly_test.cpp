/*
 * Checks flying, gliding and swimming by running a whole game and reading the horse's state back.
 * The glide tests share a fixture that brings the horse into a glide and counts its steps, so that
 * speeds and angles can be worked out per step. The other flight tests build their own game and
 * steer it by keys or by the GUI's named command. The last test needs no game, as it calls a
 * static function.
 */
#include "game/gameplay/animal/fly.h"

#include "engine/animation/animator.h"
#include "game/gameplay/animal/swim.h"
#include "game/shell/game_manager.h"
#include "support/near.h"
#include "support/test_horse.h"
#include "support/test_land.h"

namespace vq {
namespace {

using State = AnimalStateId;

/// A horse that hovers high up, and has just begun to glide.
class Glide : public testing::Test {
protected:
    // The counter is attached before anything is played, and the four seconds in the air come
    // before setglide, so each test begins at the very start of the glide's ramp.
    Glide() {
        horse.stepped.Add(Untied([this] { ++steps; }));
        fly.ActivateByInput(true);
        game.Play(4);
        fly.setglide(true);
    }

    // Counts the horse's own steps, not the calls of game.Step(), and goes on from the running
    // total: Steps(50) and then Steps(51) end at step 101.
    void Steps(int count) {
        for (const int end = steps + count; steps < end;) game.Step();
    }

    // Members are set up from top to bottom, so this order must stay: horse needs game, and fly
    // needs horse.
    Game game;
    AnimalController& horse = AddDrivenHorse(game, {0, 250, 0});
    Fly& fly = horse.Require<Fly>();
    int steps = 0;
};

TEST_F(Glide, LevelFlightRampsToFifteenInTwoSecondsAndSinksSteadily) {
    Steps(50);
    // The ramp gains 15 / 100 = 0.15 a step, so a tolerance of 0.16 allows for being one step off.
    EXPECT_TRUE(Near(horse.Body().velocity, {0, -1, 7.5f}, 0.16f));
    Steps(51);
    EXPECT_TRUE(Near(horse.Body().velocity, {0, -1, 15}, 0.01f));
    // This is the way covered in one step: 15 m/s * 0.02 s = 0.3 m.
    EXPECT_TRUE(Near(fly.flyinertia, {0, 0, 0.3f}));
    EXPECT_EQ(fly.currot, 0);
    EXPECT_TRUE(fly.HoldsWingsOut());
}

TEST_F(Glide, PushingForwardDivesNoFurtherThanTheVertical) {
    horse.steering.axis = kForward;
    // smoothpitch goes -0.1, -0.19, -0.271, and each step turns by 1.2 times that.
    Steps(3);
    EXPECT_NEAR(fly.smoothpitch, -0.271f, 1e-4f);
    EXPECT_NEAR(fly.currot, 0.6732f, 1e-3f);
    // After n steps it is 1.2 * (n - 9 * (1 - 0.9^n)).
    Steps(47);
    EXPECT_NEAR(fly.currot, 49.256f, 0.01f);
    // Without a limit the formula would give 1.2 * (200 - 9) = 229 degrees after these 200 steps.
    Steps(150);
    EXPECT_NEAR(fly.currot, 87, 6);
    // Taking kDown away removes the steady sink, which leaves the 15 of the level glide and the 5
    // gained by diving.
    EXPECT_NEAR(Length(horse.Body().velocity - kDown), 15 + 5, 0.01f);

    fly.currot = fly.smoothpitch = 0;
    horse.Stop();
    // The gained speed drains by 2 in 50 steps, or 0.04 a step. That is more than the tolerance,
    // so the count must be exact, and the first step does not drain yet.
    Steps(1 + 50);
    EXPECT_NEAR(horse.Body().velocity.z, 15 + 5 - 2, 0.01f);
}

TEST_F(Glide, UpsideDownItTurnsBackOverAndSidewaysItBanks) {
    fly.currot = 180;
    Steps(1 + 1);
    EXPECT_NEAR(fly.smoothpitch, 0.2f, 1e-4f);
    // Only one of the two steps has turned it: 180 - 1.2 * 0.2 = 179.76.
    EXPECT_NEAR(fly.currot, 179.76f, 1e-3f);
    Steps(70);
    EXPECT_GT(horse.bodyPivot->Up().y, 0);

    fly.currot = 0;
    horse.steering.axis = kRight;
    Steps(100);
    EXPECT_NEAR(horse.bank, -fly.bankAngle, 0.1f);
    EXPECT_GT(horse.Body().angularVelocity.y, 1);
}

TEST_F(Glide, ItsMomentumFadesWhileFlappingAndOutlastsTheFlight) {
    Steps(101);
    GameGUI::Call("Glide");
    Steps(50);
    // Each flapping step keeps 98 %, so 50 steps leave 0.3 * 0.364 = 0.109.
    EXPECT_NEAR(fly.flyinertia.z, 0.3f * std::pow(0.98f, 50), 1e-4f);

    GameGUI::Call("Glide");
    Steps(101);
    fly.ActivateByInput(false);
    Steps(1);
    EXPECT_TRUE(horse.IsIn(State::Fall));
    EXPECT_FALSE(fly.glidemode);
    EXPECT_NEAR(horse.Body().velocity.z, 15, 0.2f);
    EXPECT_TRUE(horse.steering.useCameraInput);
}

TEST(Fly, KeysTakeOffGlideIntoTheSeaAndSwimAshore) {
    Game game;
    // A shore at z = 0, with the sea to the south.
    AddLand(400, [](float, float z) { return Clamp(z / 8, -6, 2); });
    GameManager::currwaterlevel = 0;
    AnimalController& horse = AddHorse(game, {0, 2, 40});
    horse.Object().SetRotation(Euler(0, 180, 0));
    const Fly& fly = horse.Require<Fly>();
    const auto reaches = [&](AnimalStateId state) { return game.PlayUntil([&] { return horse.IsIn(state); }, 30); };

    game.Press(Key::Space);
    game.Press(Key::G);
    EXPECT_FALSE(fly.glidemode) << "not during the take-off";
    game.Play(2);
    EXPECT_GT(horse.Height(), 4);
    game.Press(Key::G);
    EXPECT_TRUE(fly.glidemode);
    ASSERT_TRUE(reaches(State::Swim));
    game.Play(3);
    EXPECT_NEAR(horse.Object().Position().y, -0.5f, 0.05f);
    EXPECT_NEAR(horse.GetAnimator()->Object().Position().y, -1.15f, 0.1f);

    game.Press(Key::Space);
    game.Play(2);
    EXPECT_GT(horse.Object().Position().y, 3);
    game.Hold(Key::Q);
    ASSERT_TRUE(reaches(State::Swim));
    game.Release(Key::Q);

    // W stays held to the end of the test, so the last landing happens with forward still pressed.
    game.Hold(Key::W);
    ASSERT_TRUE(reaches(State::Locomotion));
    EXPECT_NEAR(horse.Object().Position().z, 0, 1);

    game.Press(Key::Space);
    game.Play(1);
    game.Hold(Key::Q);
    ASSERT_TRUE(reaches(State::Locomotion));
    EXPECT_GT(horse.speed, 9) << "it lands running";
}

TEST(Fly, ACopyThatIsNotThePlayerLeavesTheGlideCommandAlone) {
    Game game;
    AnimalController& mine = AddHorse(game, {0, 50, 0});
    game.Add("[{from: animals/horse, position: [9, 50, 0], AnimalController: {isPlayer: false}}]");
    mine.ForceState(State::Fly);
    game.Play(1);
    GameGUI::Call("Glide");
    EXPECT_TRUE(mine.Require<Fly>().glidemode);
}

TEST(Swim, TheTestedLevelIsAMetreBelowTheWavesButNeverFarAboveTheScenes) {
    // The result is the lower of the waves less 1 and the scene's level plus 1: min(13 - 1, 10 +
    // 1) = 11, and min(10.5 - 1, 10 + 1) = 9.5. Without a wave height the scene's level is taken
    // as it is.
    EXPECT_EQ(Swim::LevelToTest(10, 13), 11);
    EXPECT_EQ(Swim::LevelToTest(10, 10.5f), 9.5f);
    EXPECT_EQ(Swim::LevelToTest(10, {}), 10);
    EXPECT_EQ(Swim::LevelToTest(-1000, 0), -999);
}

}  // namespace
}  // namespace vq
