/*
 * Checks where the course cameras end up when something stands in their way, and how the race
 * intro runs. The camera tests build a target and a shot with VcamObstacle, then call Update by
 * hand and read the state it returns. That state holds the corrected position, so no camera has to
 * be live on screen. The intro is switched on and followed through its figures by game time.
 */
#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "game/shell/game_manager.h"
#include "kits/vcam/virtual_camera.h"
#include "support/game.h"
#include "support/near.h"

namespace vq {
namespace {

TEST(CourseCameras, AnObstacleIsLookedPastFromInFrontOfIt) {
    Game game;
    game.Add(R"(
- {name: Scene, GameManager: }
- {name: Target, position: [0, 1, 0]}
- {name: Wall, position: [0, 1, -3], BoxCollider: {size: [10, 10, 0.5]}}
- {name: Shot, position: [0, 1, -6], VirtualCamera: {lookAt: Target}, VcamObstacle: {hitlayer: Default}}
)");
    game.Step();
    const CameraState state = FindObject("Shot")->Require<VirtualCamera>().Update(0.02f, 1);
    // The wall is 0.5 thick around z = -3, so its face toward the target is at -2.75. The view
    // sits 0.4 in front of that, at -2.35.
    EXPECT_TRUE(Near(state.Position(), {0, 1, -2.35f}, 0.01f));
}

TEST(CourseCameras, ABushOrTheWindmillIsLookedPastFromInFrontOfIt) {
    const struct {
        const char* obstacle;
        float target, front;  ///< Along z, from the obstacle at the origin; the camera starts at -2, inside it.
    } cases[] = {
        {"{from: living/bush}", 3, 1.3f},
        {"{MeshCollider: {mesh: landmarks/windmill}, layer: Ground}", 8, 4.9f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.obstacle);
        // A new world for each row, so the previous obstacle is not in the way.
        Game game;
        game.Add(fmt::format(R"(
- {{name: Scene, GameManager: }}
- {{name: Target, position: [0, 1, {}]}}
- {}
- {{name: Shot, position: [0, 1, -2], VirtualCamera: {{lookAt: Target}}, VcamObstacle: {{hitlayer: [Default, Ground, Foliage], screens: Foliage}}}}
)",
                             c.target, c.obstacle));
        game.Step();
        const CameraState state = FindObject("Shot")->Require<VirtualCamera>().Update(0.02f, 1);
        // The view must lie between the obstacle's front and the target: past the leaves or the
        // tower, yet not beyond what it looks at.
        EXPECT_GT(state.Position().z, c.front);
        EXPECT_LT(state.Position().z, c.target);
    }
}

TEST(CourseCameras, TheViewStaysOnItsTargetsSideOfTheWater) {
    const struct {
        // Heights against water at 0. Where the camera has to change sides it is put 0.2 from the
        // surface, and one already on the right side keeps its height.
        float target, camera, shown;
    } cases[] = {
        {1, -2, 0.2f},      // above: lifted out
        {-0.4f, -2, 0.2f},  // wading counts as above
        {-3, 2, -0.2f},     // below: kept under
        {1, 3, 3},          // already on its side
    };
    Game game;
    game.Add(R"(
- {name: Scene, GameManager: }
- {name: Target}
- {name: Shot, VirtualCamera: {lookAt: Target}, VcamObstacle: }
)");
    game.Step();
    // The level is static and belongs to no camera, so the test sets it and does not count on what
    // it holds.
    GameManager::currwaterlevel = 0;
    auto& shot = FindObject("Shot")->Require<VirtualCamera>();
    for (const auto& c : cases) {
        FindObject("Target")->SetPosition({0, c.target, 5});
        // Both heights are set anew for each row, so no row starts from the result of the one
        // before.
        shot.Object().SetPosition({0, c.camera, 0});
        EXPECT_NEAR(shot.Update(0.02f, 1).Position().y, c.shown, 1e-4) << c.target << " " << c.camera;
    }
}

TEST(CourseCameras, TheRaceIntroCountsDownOverFourAndAQuarterSeconds) {
    Game game;
    game.Add(R"(
- {name: Scene, GameManager: {player: Player}}
- {name: Player, position: [10, 0, 5], rotation: [0, 90, 0]}
- {from: challenges/race_intro, player: Player}
)");
    game.Step();
    // The intro is inactive until something starts it, so a plain search would miss it. Activating
    // it starts the count.
    SceneObject& intro = *FindObject("Race intro", Inactive::Include);
    intro.SetActive(true);
    const auto shown = [&] {
        for (const char* figure : {"Three", "Two", "One"}) {
            // A plain search passes over inactive objects, so this gives the first figure that is
            // switched on.
            if (FindObject(figure)) return std::string(figure);
        }
        return std::string("none");
    };
    game.Play(0.2f);
    EXPECT_EQ(shown(), "Three");
    // Two metres to the player's left, which faces +x, and 1.5 up.
    EXPECT_TRUE(Near(FindObject("Three")->Position(), {10, 1.5f, 7}, 0.01f));
    game.Play(1.5f);
    EXPECT_EQ(shown(), "Two");
    game.Play(1.5f);
    EXPECT_EQ(shown(), "One");
    EXPECT_EQ(VirtualCamera::Foremost()->Object().name, "Zoom");
    // The checks fall at 0.2, 1.7, 3.2 and now 4.4 seconds, the last just after the whole 4.25.
    // The intro has then switched itself off and its cameras with it.
    game.Play(1.2f);
    EXPECT_FALSE(intro.IsActiveSelf());
    EXPECT_FALSE(FindObject("Zoom"));
    // The closing sound is heard alike wherever the race is.
    ASSERT_TRUE(FindObject("One Shoot"));
    EXPECT_EQ(FindObject("One Shoot")->Require<AudioSource>().spatialBlend, 0);
}

}  // namespace
}  // namespace vq
