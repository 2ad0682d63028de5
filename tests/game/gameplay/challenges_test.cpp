/*
 * Tests the texts of the challenges and the rule that one run at a time may be active. The text
 * helpers are called directly with tables of values. For the runs, a fixture places two trigger
 * zones and a rider, and the tests move the rider in and out, press the button that appears and
 * watch the HUD. The running state is shared through Challenge::inChallange, which both zones
 * depend on.
 */
#include "engine/physics/rigid_body.h"
#include "game/gameplay/challenges/challange_ui.h"
#include "game/gameplay/challenges/challenge.h"
#include "game/gameplay/challenges/horse_race_challenge.h"
#include "game/gameplay/challenges/lava_controller.h"
#include "support/game.h"

namespace vq {
namespace {

TEST(ChallengeTexts, FormatTimesPlacingsAndDigits) {
    const struct {
        float seconds;
        const char* timer;
        const char* lava;
    } times[] = {
        {0, "00:00", "00:00"},    {59.9f, "00:59", "00:59"}, {75.4f, "01:15", "01:15"},
        {3599, "59:59", "59:59"}, {6000, "00:00", "100:00"},
    };
    for (const auto& t : times) {
        EXPECT_EQ(ChallangeUI::getstr(int(t.seconds) / 60) + ":" + ChallangeUI::getstr(int(t.seconds) % 60), t.timer);
        EXPECT_EQ(LavaController::gettime(t.seconds), t.lava) << t.seconds;
    }
    EXPECT_EQ(ChallangeUI::getstr(7), "07");
    EXPECT_EQ(ChallangeUI::getstr(123), "23");
    EXPECT_EQ(ChallangeUI::getstr2(5), "5");
    EXPECT_EQ(ChallangeUI::getstr2(42), "42");
    EXPECT_EQ(ChallangeUI::getstr3(7), "007");
    const char* placings[] = {"ST", "ND", "RD", "TH", "TH"};
    // The index counts from 0, so 0 is the first place and 10 the eleventh.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(HorseRaceChallenge::getadd(i), placings[i]);
    EXPECT_EQ(HorseRaceChallenge::getadd(10), "TH");
}

/// Two overlapping zones, one of them limited to 2.5 s, and a rider who is moved by hand.
struct Zones : testing::Test {
    Game game;
    SceneObject& scene = game.Add(R"(
- name: Scene
  GameManager:
  NavigationManager:
  children:
    - {name: Player target}
    - {from: challenges/hud}
    - {name: Rider, tag: Player, position: [0, 1, -40], RigidBody: {useGravity: false}, SphereCollider: {radius: 0.5}}
    - {name: Short, position: [0, 0, 0], Challenge: {time: 2.5, header: Short run}, SphereCollider: {isTrigger: true, radius: 5}}
    - {name: Open, position: [4, 0, 0], Challenge: {CanRestart: true, header: Open run}, SphereCollider: {isTrigger: true, radius: 5}}
)");
    SceneObject& rider = *FindObject("Rider");
    Challenge& shortRun = FindObject("Short")->Require<Challenge>();
    Challenge& openRun = FindObject("Open")->Require<Challenge>();

    // Sets the rider down without crossing the ground between. The two steps give the triggers
    // time to notice who left and who came in.
    void RideTo(Vec3 place) {
        rider.SetPosition(place);
        game.Step(2);
    }
};

TEST_F(Zones, OnlyOneRunsAndALimitEndsItOnTheThirdSecond) {
    game.Step();
    // This spot is in one zone only: it is 2.2 m from the centre of Short and 6.1 m from that of
    // Open, whose reach is 5 + 0.5 m. The mirrored spot at x = 6 is in Open alone.
    RideTo({-2, 1, 0});
    ASSERT_TRUE(game.Sees("Enter Challenge"));
    game.Click("Enter Challenge");
    EXPECT_TRUE(shortRun.isActive && Challenge::inChallange);
    EXPECT_TRUE(game.Sees("Short run") && game.Sees("00:00"));
    EXPECT_FALSE(FindObject("Restart"));

    RideTo({-40, 1, 0});
    RideTo({6, 1, 0});
    EXPECT_FALSE(game.Sees("Enter Challenge")) << "another run is on";
    game.Play(1);
    EXPECT_TRUE(game.Sees("00:01"));
    game.Play(1);
    EXPECT_TRUE(shortRun.isActive);
    // A little over two seconds had passed before this, with the run still on. Now it is past
    // three, so the limit of 2.5 must have ended it.
    game.Play(1.1f);
    EXPECT_FALSE(shortRun.isActive || Challenge::inChallange);
    EXPECT_FALSE(game.Sees("Short run"));

    RideTo({-40, 1, 0});
    RideTo({6, 1, 0});
    game.Click("Enter Challenge");
    EXPECT_TRUE(openRun.isActive);
    EXPECT_TRUE(FindObject("Restart"));
    EXPECT_FALSE(game.Sees("00:00")) << "no limit, no timer";
}

TEST_F(Zones, AWonRunStopsItsLimit) {
    game.Step();
    RideTo({-2, 1, 0});
    game.Click("Enter Challenge");
    game.Play(1.5f);
    // Ended at 1.5 s, with a second of the limit left. A countdown that went on would run out
    // during the three seconds played below and clear the shared flag.
    shortRun.EndChallenge();
    RideTo({-40, 1, 0});
    RideTo({6, 1, 0});
    game.Click("Enter Challenge");
    game.Play(3);
    EXPECT_TRUE(openRun.isActive && Challenge::inChallange) << "the old limit ended the new run";
}

}  // namespace
}  // namespace vq
