/*
 * Checks that things in the 3D world do not collide with what lies over or under them: floating
 * islands with the lobby's panels, a challenge's marker with a button, and drifting clouds with
 * the ground. The first two compare rectangles on the screen, so world positions are projected
 * through the main camera and widgets give their screen area. The clouds are compared with the
 * terrain's height in world units instead.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/rect_transform.h"
#include "game/community/lobby/icons_panel.h"
#include "game/community/lobby/lobby_island.h"
#include "game/gameplay/paths/markers.h"
#include "game/multiplayer/pn_scene_obj.h"
#include "support/online_game.h"
#include "support/rider.h"

namespace vq {
namespace {

/// The box on the screen around a floating island, wherever its drift, 1.2 m up and down, takes it.
Rect Drawn(const Camera& camera, const MeshRenderer& island) {
    // Starts inside out, so that the first point included sets both corners.
    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    const Mat4 toWorld = island.Object().LocalToWorld();
    for (const Vec3 point : island.mesh->Data().positions) {
        const Vec3 at(toWorld * Vec4(point, 1));
        // A point that moves straight up draws a straight line on the screen, so a box around both
        // ends also holds what lies between. Projecting the vertices themselves, not the corners
        // of their bounds, keeps the box tight.
        for (const float drift : {0.0f, 1.2f}) area = area.Including(Vec2(camera.WorldToScreen(at + kUp * drift)));
    }
    return area;
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// The screen areas of what a player reaches with the pointer, by name.
std::vector<std::pair<std::string, Rect>> ButtonsOf(Game& game, const std::function<bool(SceneObject&)>& skip) {
    std::vector<std::pair<std::string, Rect>> buttons;
    for (const Game::Reachable& reachable : game.ReachableWidgets()) {
        // A widget for which skip returns true is left out.
        if (!skip(*reachable.widget))
            buttons.emplace_back(reachable.widget->FullName(), RectTransform::Of(*reachable.widget).ScreenArea());
    }
    return buttons;
}

struct LobbyShapes : testing::TestWithParam<Int2> {};

TEST_P(LobbyShapes, TheFloatingIslandsKeepClearOfThePanels) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby", .size = GetParam()});
    game.Step(3);
    // The panels, and every control on the screen but the islands' own signs, which stand among them by design.
    auto panels = ButtonsOf(game, [](SceneObject& widget) { return widget.GetInParents<LobbyIsland>() != nullptr; });
    SceneObject& row = FindComponent<IconsPanel>()->Object();
    // These are taken whole, so an island showing in a gap between two buttons of a panel also
    // counts as covered.
    for (const char* name : {"Icons", "Daily", "Play"})
        panels.emplace_back(name, RectTransform::Of(*row.FindChild(name)).ScreenArea());

    const Camera& camera = *Camera::Main();
    int islands = 0;
    for (const MeshRenderer* island : FindComponents<MeshRenderer>()) {
        if (island->Object().name != "Floating island") continue;
        ++islands;
        const Rect area = Drawn(camera, *island);
        for (const auto& [name, panel] : panels)
            EXPECT_FALSE(Overlap(area, panel)) << "an island at " << Describe(area) << " lies under " << name;
    }
    // Guards the loop above, which finds the islands by name and would pass without checking
    // anything if none matched.
    EXPECT_EQ(islands, 5);
}

INSTANTIATE_TEST_SUITE_P(, LobbyShapes, testing::Values(Int2{1024, 768}, Int2{1280, 720}, Int2{2400, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST(Markers, AChallengesMarkerHidesWhileItWouldLieUnderAButton) {
    OnlineGame game(Transport::Embedded, {.scene = "island"});
    Rider rider(game);
    SceneObject& zone = *FindObject("Challenges")->FindChild("Course");
    const VisualTarget& goal = zone.FindChild("Goal")->Require<VisualTarget>();
    const Camera& camera = *Camera::Main();
    // Brings the zone to where its marker, which rises with distance, shows at that pixel.
    const auto bring = [&](Vec2 pixel) {
        // Moving the zone changes the marker's distance and so its height above the zone. Each
        // pass measures that height again after a step, so the marker comes closer to the pixel
        // every time.
        for (int step = 0; step < 3; ++step) {
            const Vec3 above = goal.Object().Position() - zone.Position();
            zone.SetPosition(camera.ScreenToWorld(Vec3(pixel, 120)) - above);
            game.Step();
        }
    };
    const Rect lobby = RectTransform::Of(game.Widget("Lobby")).ScreenArea();
    bring(lobby.Center());
    // The marker's own answer and its renderer are both checked, since one could change without
    // the other.
    EXPECT_FALSE(goal.IsShown());
    EXPECT_FALSE(goal.Object().GetInChildren<MeshRenderer>()->IsEnabled());
    game.Snap("marker_under_the_lobby_button");

    // A spot 60 pixels to the right of the button at the same height: near enough to show that the
    // marker hides only for an actual overlap.
    bring({lobby.max.x + 60, lobby.Center().y});
    EXPECT_TRUE(goal.IsShown());
    EXPECT_TRUE(goal.Object().GetInChildren<MeshRenderer>()->IsEnabled());
    EXPECT_FALSE(Overlap(goal.ScreenArea(), lobby)) << Describe(goal.ScreenArea());
    game.Snap("marker_beside_the_lobby_button");
}

/// The drifting cloud of a riding scene floats over the ground, wherever its drift takes it.
struct DriftingClouds : testing::TestWithParam<const char*> {};

TEST_P(DriftingClouds, FloatsClearOfTheGroundAllAlongItsWay) {
    OnlineGame game(Transport::Embedded, {.scene = GetParam()});
    game.Step(3);
    // Inactive objects are searched too, so the terrain is found even where the scene has it
    // switched off.
    const Terrain& terrain = *FindComponent<Terrain>(Inactive::Include);
    PnPlatform& platform = *FindComponent<PnPlatform>();
    // Quarters are exact in floating point, so the loop takes five positions and does reach 1.
    // Evaluate places the cloud directly, without playing the time in between.
    for (float along = 0; along <= 1; along += 0.25f) {
        platform.Evaluate(along);
        const Bounds cloud = platform.obj->Require<MeshRenderer>().WorldBounds();
        // The cloud's lowest point is held against the land under each corner of its bounds: over
        // ground at height 10 it must be above 14.
        for (const Vec2 corner : {Vec2(cloud.min.x, cloud.min.z), Vec2(cloud.max.x, cloud.max.z),
                                  Vec2(cloud.min.x, cloud.max.z), Vec2(cloud.max.x, cloud.min.z)})
            EXPECT_GT(cloud.min.y, terrain.land->HeightAt(corner) + 4) << along;
    }
}

INSTANTIATE_TEST_SUITE_P(, DriftingClouds, testing::Values("island", "winter"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace vq
