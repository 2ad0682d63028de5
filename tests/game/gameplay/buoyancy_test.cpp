/*
 * Tests how a floating body's sample points are merged, where bodies come to rest, and what
 * happens without water. The merging is called directly on lists of points. The other tests drop
 * boxes into a small scene and let the physics run.
 */
#include "game/gameplay/floating/buoyancy.h"
#include "engine/physics/rigid_body.h"
#include "support/game.h"

namespace vq {
namespace {

TEST(Buoyancy, MergesTheNearestPointsDownToItsLimit) {
    const struct {
        int limit;
        size_t left;
    } cases[] = {{16, 8}, {8, 8}, {4, 4}, {1, 8}};
    // A limit of 4 merges the four pairs that lie 1 m apart. A limit of 1 leaves all eight points
    // alone.
    for (const auto& c : cases) {
        std::vector<Vec3> grid;
        // The bits of i choose the corner of a 1 x 2 x 4 box: i = 5 gives (1, 0, 4). The unequal
        // sides make the pairs along x the nearest.
        for (int i = 0; i < 8; ++i) grid.push_back(Vec3(i & 1, i >> 1 & 1, i >> 2 & 1) * Vec3(1, 2, 4));
        Buoyancy::WeldPoints(grid, c.limit);
        EXPECT_EQ(grid.size(), c.left) << c.limit;
    }
    // The pairs one metre apart go first, and each becomes its middle.
    std::vector<Vec3> pair{{0, 0, 0}, {5, 0, 0}, {0, 0, 1}};
    // The merged point goes to the back of the list, and the comparison depends on that order.
    Buoyancy::WeldPoints(pair, 2);
    EXPECT_EQ(pair, (std::vector<Vec3>{{5, 0, 0}, {0, 0, 0.5f}}));
}

TEST(Buoyancy, ALightBodyFloatsAtTheSurfaceAndADenseOneLower) {
    Game game;
    game.Add(R"(
- {name: Scene, GameManager: {waterlevel: 0}}
- {name: Light, position: [0, 2, 0], RigidBody: {mass: 500}, BoxCollider: {size: 1}, Buoyancy: {}}
- {name: Dense, position: [4, 2, 0], RigidBody: {mass: 500}, BoxCollider: {size: 1}, Buoyancy: {density: 2000}}
)");
    game.Step();
    // Both boxes have the same mass and size, so only the density field can set their depths
    // apart.
    const auto& light = FindObject("Light")->Require<Buoyancy>();
    EXPECT_EQ(light.Voxels().size(), 8u);
    game.Play(10);
    const SceneObject& floating = light.Object();
    EXPECT_NEAR(floating.Position().y, 0, 0.5f);
    EXPECT_LT(Length(floating.Require<RigidBody>().velocity), 0.3f);
    // Deeper points push harder, so it settles where its eight points give twice their share: 1.75 m down.
    EXPECT_NEAR(FindObject("Dense")->Position().y, -1.75f, 0.3f);
}

TEST(Buoyancy, GoesWhereThereIsNoWater) {
    Game game;
    game.Add(R"(
- {name: Scene, GameManager: {waterlevel: -1000}}
- {name: Crate, RigidBody: , BoxCollider: , Buoyancy: {}}
)");
    game.Step(2);
    // Only the component goes. The crate itself must still be found, or this line would
    // dereference null.
    EXPECT_FALSE(FindObject("Crate")->GetComponent<Buoyancy>());
}

}  // namespace
}  // namespace vq
