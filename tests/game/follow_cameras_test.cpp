/*
 * Tests two cameras that follow the player's animal. The chase rig is built from a small inline
 * scene in which the animal stays at the origin, so the rig's position is the very offset that
 * leaning, zooming or shaking gave it. Each of its tests sets a speed, a rotation or an input,
 * plays long enough for the rig to settle, and reads the rig's transform or lens. The other camera
 * is tested in a full scene, by clicking through its views.
 */
#include "engine/physics/rigid_body.h"
#include "game/shell/cameras/cam_cont.h"
#include "game/shell/cameras/new_camera.h"
#include "game/shell/game_manager.h"
#include "game/shell/input/cross_input.h"
#include "kits/vcam/camera_noise.h"
#include "kits/vcam/virtual_camera.h"
#include "support/game.h"
#include "support/near.h"

namespace vq {
namespace {

struct ChaseRig : testing::Test {
    Game game;
    // The scene must be added before the members below, which look up its objects and the rig's
    // instance. Gravity is off so that the animal does not drop away from the origin.
    SceneObject& scene = game.Add(R"([{GameManager: , children: [
        {name: Animal, tag: Player, RigidBody: {useGravity: false}},
        {name: Rig, CamCont: {smooth: false}, children: [{VirtualCamera: , CameraNoise: {profile: camera_noise/ride}}]}]}])");
    SceneObject& animal = *FindObject("Animal");
    SceneObject& root = *FindObject("Rig");
    CamCont& rig = *CamCont::instance;
};

TEST_F(ChaseRig, WidensAndTremblesWithSpeed) {
    // The view fits 60 + speed / 2, held between 50 and 100: speed 10 gives 65, 100 would give 110
    // and stops at 100, and -40 would give 40 and stops at 50. The noise stays between 0 and 1.
    const struct { float speed, view, noise; } cases[] = {{0, 60, 0}, {10, 65, 0.6f}, {100, 100, 1}, {-40, 50, 0}};
    for (const auto& c : cases) {
        animal.Require<RigidBody>().velocity = kForward * c.speed;
        game.Play(4);
        EXPECT_NEAR(root.GetInChildren<VirtualCamera>()->lens.fieldOfView, c.view, 0.01) << c.speed;
        EXPECT_NEAR(root.GetInChildren<CameraNoise>()->frequencyGain, c.noise, 1e-4) << c.speed;
    }
}

TEST_F(ChaseRig, LeansOnlyBeyondTheDeadZoneAndLiftsWhenZoomedIn) {
    // With no turning speed the rig keeps its heading while the animal turns, so the angle between
    // them lasts. At 8 degrees it is still too small to cause a lean.
    rig.rotspeed = 0;
    game.Step();
    animal.SetRotation(Euler(0, 8, 0));
    game.Play(3);
    EXPECT_TRUE(Near(root.Position(), Vec3(0)));

    // 1 rad apart gives G = -1, so the offset d settles at d = (d + 2) * 0.2 * 5 / |(d, 2, 5)|.
    animal.SetRotation(Euler(0, Degrees(1), 0));
    game.Play(5);
    // Check of the fixed point: at d = 0.45 the right side is 2.45 * 1 / 5.40 = 0.45.
    EXPECT_NEAR(root.Position().x, 0.45f, 0.02f);

    animal.SetRotation(kIdentity);
    rig.UpdateZoom(0.3f);
    game.Play(4);
    EXPECT_TRUE(Near(root.Position(), {0, 0.5f, 0}));
}

TEST_F(ChaseRig, FollowsAClimbAtHalfPitchUnlessGliding) {
    animal.SetRotation(Euler(-45, 0, 30));
    rig.setflymode(true);
    game.Play(4);
    // The slope is halved, not the angle: 45 degrees climbs 1 for 1, half of that is 1 for 2, and
    // atan(0.5) = 26.565 degrees. Looking up is a negative pitch, hence 360 minus it.
    EXPECT_NEAR(EulerAngles(root.Rotation()).x, 360 - 26.565f, 0.05f);
    rig.setglidemode(true);
    game.Play(4);
    EXPECT_NEAR(EulerAngles(root.Rotation()).x, 315, 0.05f);
}

TEST_F(ChaseRig, AnOrbitOutlastsItsDragByTwoSeconds) {
    CrossInput::SetButton(CrossInput::Btn::btn1, true);
    CrossInput::SetAxis(CrossInput::Axis::MouseX, 1);
    game.Play(1);
    CrossInput::SetButton(CrossInput::Btn::btn1, false);
    CrossInput::SetAxis(CrossInput::Axis::MouseX, 0);
    // This stops 0.1 s short of the two seconds, so the yaw from the one-second drag must still be
    // there.
    game.Play(1.9f);
    EXPECT_NEAR(EulerAngles(root.Rotation()).y, 80, 2);
    game.Play(3);
    EXPECT_TRUE(Near(root.Forward(), kForward, 0.01f));
}

TEST_F(ChaseRig, ShakesOnlyNearTheCauseAndTakesTheSuccessorOfADestroyedPlayer) {
    CamCont::Shake({90, 0, 0}, 1);
    game.Play(0.1f);
    EXPECT_EQ(root.Position(), Vec3(0));
    CamCont::Shake({10, 0, 0}, 1);
    game.Play(0.1f);
    EXPECT_GT(Length(root.Position()), 0);
    EXPECT_LE(Length(root.Position()), 0.2f);

    SceneObject& next = SceneObject::Create("Next");
    // The old player signs off before the new one signs on, and the rig must then point at the new
    // one.
    GameManager::SetPlayer(&animal, false);
    GameManager::SetPlayer(&next, true);
    EXPECT_EQ(rig.targ, &next);
}

TEST(NewCamera, StepsThroughTheAnimalsSettings) {
    Game game({.scene = "follow_camera"});
    game.Play(1);
    const SceneObject& player = *GameManager::GetPlayer();
    // The position is copied once, before the first click, so the check in the Fixed view relies
    // on the player standing still.
    const Vec3 marker = player.FindDescendant("Rider view")->Position();
    for (const CameraType next : {CameraType::SmoothFollow2, CameraType::Fixed, CameraType::Velocity, CameraType::Orbit,
                                  CameraType::SmoothFollow}) {
        game.Click("Next view");
        EXPECT_EQ(NewCamera::instance->type, next);
        game.Snap(fmt::format("follow_{}", NameOf(next)));
        if (next == CameraType::Fixed) {
            EXPECT_TRUE(Near(NewCamera::instance->Object().Child(0).Position(), marker, 0.05f));
        }
    }
}

}  // namespace
}  // namespace vq
