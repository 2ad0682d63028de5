/*
 * Checks the ground in three stages: the mesh that TerrainMesher builds for a view, the light that
 * SunlightMap bakes, and the finished Terrain in a running game. The first two work on small grids
 * of 65 by 65 heights, 2 m apart, so that places and errors can be worked out by hand. The last
 * compares what is drawn with what the physics can hit.
 */
#include "engine/terrain/terrain.h"

#include <map>

#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "support/game.h"

namespace vq {
namespace {

Grid BumpyGround() {
    Grid heights({-64, -64}, 128, 65);
    heights.ForEachNear({0, 0}, 64, [&](int column, int row) {
        // Gentle waves carry one lone spike of 8 m at column 50, row 9, which is x = -64 + 100 =
        // 36 and z = -64 + 18 = -46.
        heights.At(column, row) =
            5 * std::sin(column * 0.2f) * std::cos(row * 0.13f) + (column == 50 && row == 9 ? 8 : 0);
    });
    return heights;
}

TEST(TerrainMesher, CoversTheGroundWithoutCracksAndWithinTheTolerance) {
    const Grid heights = BumpyGround();
    TerrainMesher mesher(heights);
    TerrainView view{.eye = {-40, 12, 30}, .closeDistance = 20};
    // Every plane lies a million metres below the ground, so nothing is culled and the whole area
    // can be checked.
    view.frustum.planes.fill({kUp, 1e6f});
    size_t finerCount = SIZE_MAX;
    for (float tolerance : {0.002f, 0.01f, 0.05f}) {
        SCOPED_TRACE(tolerance);
        view.tolerance = tolerance;
        MeshData mesh;
        mesher.Build(view, mesh);
        // The exchange compares with the count of the finer mesh and stores the new one for the
        // next round. SIZE_MAX lets the first round pass.
        EXPECT_LT(mesh.indices.size(), std::exchange(finerCount, mesh.indices.size()));

        float area = 0;
        std::map<std::pair<uint32_t, uint32_t>, int> uses;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return mesh.positions[mesh.indices[i + n]]; };
            // The upward part of the cross product is twice the triangle's area seen from above. A
            // triangle facing down would count as negative.
            area += Cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
            // Sorting the two indices makes both directions of an edge one key. Inner edges need
            // two triangles and rim edges one; a vertex lying on a neighbour's edge would break
            // that count.
            for (size_t n = 0; n < 3; ++n) ++uses[std::minmax(mesh.indices[i + n], mesh.indices[i + (n + 1) % 3])];
        }
        EXPECT_FLOAT_EQ(area, 128 * 128) << "every triangle faces up, and none is missing";
        for (const auto& [edge, count] : uses) {
            const Vec3 middle = (mesh.positions[edge.first] + mesh.positions[edge.second]) / 2.0f;
            const bool onRim = std::max(std::abs(middle.x), std::abs(middle.z)) == 64;
            ASSERT_EQ(count, onRim ? 1 : 2) << "a crack";
            // Only middles that fall on a grid point are compared. The allowed error grows with
            // the distance: at a tolerance of 0.05 and 60 m it is 3 m.
            if (std::fmod(middle.x, 2) == 0 && std::fmod(middle.z, 2) == 0) {
                ASSERT_LE(std::abs(middle.y - heights.Sample(PlaceOf(middle))),
                          tolerance * Distance(middle, view.eye) + 0.01f);
            }
        }
        // The spike is about 107 m from the eye, where the loosest tolerance allows some 5.4 m.
        // That is less than its 8 m, so each mesh must keep it.
        EXPECT_NE(std::ranges::find(mesh.positions, Vec3(36, heights.At(50, 9), -46)), mesh.positions.end())
            << "the far spike";
    }
}

TEST(TerrainMesher, LeavesOutWhatCannotBeSeen) {
    const Grid heights = BumpyGround();
    TerrainView view{.eye = {0, 12, 0}, .tolerance = 0.001f};
    // Each plane keeps the side where x is positive. Ground is left out in whole pieces, so a
    // piece across the border may reach a little past 0.
    view.frustum.planes.fill({kRight, 0});
    MeshData mesh;
    TerrainMesher(heights).Build(view, mesh);
    EXPECT_GT(mesh.ComputeBounds().min.x, -16);
    EXPECT_EQ(mesh.ComputeBounds().max.x, 64);
}

TEST(SunlightMap, HillsAndTreesShadeTheSideAwayFromTheSun) {
    Grid heights({-64, -64}, 128, 65);
    heights.ForEachNear({0, 0}, 3, [&](int column, int row) { heights.At(column, row) = 30; });
    // The way has length 1 and the sun stands at 45 degrees, so shade is as long as its caster is
    // high. The 30 m hill darkens the ground at 15 m but not at 45. The ball, 10 m up, shades a
    // place 10 m away and leaves the ground right below it lit.
    const ShadeBall tree{{30, 10, 40}, 3};
    for (Vec2 way : {Vec2(1, 0), Vec2(-0.6f, -0.8f)}) {
        const SunlightMap map = SunlightMap::Bake(heights, {&tree, 1}, Vec3(way.x, 1, way.y));
        // The map has one texel per metre and starts at -64, so the place (15, 0) is column 79 of
        // row 64.
        const auto lightAt = [&](Vec2 place) { return map.texels[int(place.y + 64) * map.side + int(place.x + 64)]; };
        EXPECT_NEAR(lightAt(way * 15.0f), 195, 1);  // (cos 45° + 0.25) / 1.25
        EXPECT_LT(lightAt(way * -15.0f), 10);
        EXPECT_GT(lightAt(way * -45.0f), 190);
        EXPECT_LT(lightAt(PlaceOf(tree.center) - way * 10.0f), 40);
        EXPECT_GT(lightAt(PlaceOf(tree.center)), 190);
    }
}

TEST(Terrain, IsSolidWhereItIsDrawnAndSoAreItsTrees) {
    Game game({.scene = "outdoors", .size = {320, 180}});
    Terrain& terrain = *FindComponent<Terrain>();
    // A fixed seed gives the same places on every run.
    Random random(1);
    for (int i = 0; i < 100; ++i) {
        const Vec2 place = random.InUnitCircle() * 150.0f;
        const auto hit = Physics::Raycast({{place.x, 99, place.y}, kDown}, 200, {LayerMask::Of("Ground")});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, terrain.land->HeightAt(place), 0.01f);
    }
    EXPECT_EQ(terrain.land->LayerWeightAt({0, -14}, "grass"), 1);
    EXPECT_EQ(terrain.land->LayerWeightAt({0, -60}, "sand"), 1);

    const Vec3 trunk = terrain.land->props[0].position + kUp;
    // The line starts 2 m beside the first prop and ends inside it, 1 m above its foot.
    const auto blocked = [&] { return Physics::Linecast(trunk - kRight * 2.0f, trunk).has_value(); };
    EXPECT_TRUE(blocked());
    const Screenshot wooded = game.Capture();
    const int fine = terrain.TriangleCount();

    terrain.drawFoliage = false;
    terrain.pixelError = 50;
    const Screenshot bare = game.Capture();
    // Checked after the capture, so that the terrain has had a frame to follow the setting: trees
    // that are not drawn must not block either.
    EXPECT_FALSE(blocked());
    EXPECT_LT(terrain.TriangleCount(), fine);
    const auto blossomIn = [](const Screenshot& picture) {
        int count = 0;
        for (int i = 0; i < 320 * 180; ++i) {
            const Color color = picture.At(i % 320, i / 320);
            // A pixel counts as blossom when red and blue both stand above green. The bare picture
            // is counted too, so pink from elsewhere in the scene does not help the test to pass.
            count += color.r > color.g + 0.15f && color.b > color.g + 0.05f;
        }
        return count;
    };
    EXPECT_GT(blossomIn(wooded), blossomIn(bare) + 500);
}

}  // namespace
}  // namespace vq
