/*
 * Checks the camera rigs by riding, turning the wheel and clicking in running scenes: the chase
 * view's zoom, the course view's widening, the free-look rings, and what may block the view. Views
 * are read after the game has stepped or played on, so that the rigs have moved by then. The last
 * test casts lines at the bushes directly, without a rider.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/terrain/terrain.h"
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
    // Thirty notches outwards are more than the zoom's range, so it must stop at its limit.
    for (int i = 0; i < 10; ++i) game.WheelOn("Orbit area", -3);
    EXPECT_FLOAT_EQ(CamCont::instance->zoom, 1.7f) << "held at the far end";
}

TEST(CameraRigs, TheCourseViewWidensWithSpeedAndTheFreeLookRingsFollowTheWheel) {
    Game game({.scene = "course_cameras"});
    Rider rider(game);
    ASSERT_TRUE(rider.RideTo({-115, 0, -200}));
    EXPECT_EQ(VirtualCamera::Foremost()->Object().name, "Course camera");
    // Read before the rider lets go, while the horse still has the speed that widens the view.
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
    // Top and bottom ring have to change by the same amount, or the orbit would become lopsided.
    EXPECT_EQ(look.top.radius, look.bottom.radius);
    game.Play(1);
    game.Snap("free_look");
}

// Searches objects that have a renderer and keeps the closest to the point, as several may share
// the name. The scene must hold at least one of them.
SceneObject& NearestNamed(std::string_view name, Vec3 point) {
    SceneObject* nearest = nullptr;
    for (auto* renderer : FindComponents<Renderer>()) {
        SceneObject& object = renderer->Object();
        if (object.name == name &&
            (!nearest || Distance(object.Position(), point) < Distance(nearest->Position(), point)))
            nearest = &object;
    }
    return *nearest;
}

TEST(CameraRigs, TheChaseViewStaysInFrontOfTheWindmillBehindTheHorse) {
    const struct {
        const char* name;
        Vec3 near;
        float standOff;  ///< From the centre, where the horse stands facing away, with the view pushed into it.
        float wall;      ///< Radius of its wall at the horse's height.
    } cases[] = {
        {"Windmill", {15, 0, -225}, 6.6f, 5},
    };
    Game game({.scene = "island"});
    Rider rider(game);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& obstacle = NearestNamed(c.name, c.near);
        // Probes downwards from high above, so the horse is placed by the land's height and not by
        // the obstacle's origin.
        const Vec3 centre = Physics::LandAt(obstacle.Position() + kUp * 500.0f)->point;
        const Vec3 away = Normalize(Vec3(1, 0, 0.3f));
        // With the figures above, the horse stands 1.6 outside the wall (6.6 − 5), too near for
        // the usual view behind it.
        rider.Horse().Teleport(centre + away * c.standOff + kUp * 0.5f);
        rider.Horse().Object().SetRotation(LookRotation(away));
        game.Play(2.5f);
        game.Snap(std::string("camera_behind_") + c.name);
        const Vec3 eye = Camera::Main()->Object().Position();
        // Heights are left out, so a view that merely rose above the mill would not pass.
        EXPECT_GT(Length(Flat(eye - centre)), c.wall);
        EXPECT_LT(Length(Flat(eye - rider.Position())), c.standOff) << "the view is in front";
    }
}

TEST(CameraRigs, TheBushesStrewnOverTheIslandStopTheViewButNotTheHorse) {
    Game game({.scene = "island"});
    game.Step(3);
    const Terrain& terrain = *FindComponent<Terrain>();
    const LayerMask foliage = LayerMask::Of("Foliage");
    int bushes = 0;
    for (const PlacedProp& prop : terrain.land->props) {
        // Kinds without a screen radius don't block the view and are passed over.
        if (terrain.land->kinds[prop.kind]->screenRadius <= 0) continue;
        // The line runs 5 sideways into the leaves, at a height that grows with the bush: at scale
        // 2 it is 1.4 above the root.
        const Vec3 leaves = prop.position + kUp * 0.7f * prop.scale, beside = leaves + Vec3(5, 0, 0);
        // The same line is cast twice. It hits with triggers and misses without them, which is how
        // a bush stops the view and lets the horse through.
        EXPECT_TRUE(Physics::Linecast(beside, leaves, {foliage, /*triggers=*/true})) << bushes;
        EXPECT_FALSE(Physics::Linecast(beside, leaves, {foliage})) << bushes;
        if (++bushes == 40) break;
    }
    // Guards against a land with too few bushes, where the loop would prove little.
    EXPECT_EQ(bushes, 40);
}

}  // namespace
}  // namespace vq
