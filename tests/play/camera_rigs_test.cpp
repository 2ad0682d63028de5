#include "game/shell/cameras/cam_cont.h"
#include "kits/vcam/free_look_camera.h"
#include "support/rider.h"

namespace vq {
namespace {

TEST(CameraRigs, TheWheelBringsTheChaseViewNearer) {
    Game game({.scene = "island"});
    Rider rider(game);
    const float before = CamCont::instance->zoom;
    game.WheelOn("Orbit area", 3);
    game.Step();
    EXPECT_LT(CamCont::instance->zoom, before);
    EXPECT_GE(CamCont::instance->zoom, 0.55f);
    for (int i = 0; i < 10; ++i) game.WheelOn("Orbit area", -3);
    EXPECT_FLOAT_EQ(CamCont::instance->zoom, 1.7f) << "held at the far end";
}

TEST(CameraRigs, TheCourseViewWidensWithSpeedAndTheFreeLookRingsFollowTheWheel) {
    Game game({.scene = "course_cameras"});
    Rider rider(game);
    ASSERT_TRUE(rider.RideTo({-115, 0, -200}));
    EXPECT_EQ(VirtualCamera::Foremost()->Object().name, "Course camera");
    EXPECT_GT(VirtualCamera::Foremost()->lens.fieldOfView, 60);
    game.Snap("course_view");

    rider.LetGo();
    game.Click("Free look");
    game.Step();
    auto& look = FindObject("Free look rig")->Require<FreeLookCamera>();
    EXPECT_EQ(VirtualCamera::Foremost(), &look);
    game.WheelOn("Orbit area", -2);
    game.Step();
    for (const OrbitRig* ring : look.Rigs()) EXPECT_GT(ring->radius, 3) << "every ring takes the zoom";
    EXPECT_EQ(look.top.radius, look.bottom.radius);
    game.Play(1);
    game.Snap("free_look");
}

}  // namespace
}  // namespace vq
