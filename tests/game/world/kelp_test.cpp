/*
 * Tests kelp strands that are simulated and culled on the GPU, and the meshes drawn along them.
 * The fixture lays a flat bed at -7 and plants a field on it; the first draw within reach creates
 * the simulator, so its buffers can be read only after that. Nodes are stored strand by strand,
 * root first, with divisionsCount to a strand, and the tests walk them with that stride.
 */
#include "engine/render/stage.h"
#include "game/world/kelp/kelp_meshes.h"
#include "game/world/kelp/tentacles.h"
#include "support/test_land.h"

namespace vq {
namespace {

class Kelp : public Stage {
protected:
    Kelp() {
        // The bed comes first, since the strands look for the ground when they are made.
        AddLand(100, [](float, float) { return -7.0f; });
        kelp = &game.Add(R"(
- from: living/kelp
  position: [-9, -7, -16]
  Tentacles: {tentaclesCount: 36, bounds: {extents: [6, 1, 4]}, hitlayer: all, shadows: true, maxdistance: 16})")
                    .Require<Tentacles>();
    }

    /// In the world.
    std::vector<Vec3> Nodes() const {
        // Nodes are kept relative to the field's object, so they are converted before being
        // compared with colliders or the camera.
        std::vector<Vec3> positions;
        for (const GPUNode& node : kelp->strands.simulator->NodeBuffer()->Read<GPUNode>())
            positions.push_back(kelp->Object().PointToWorld(node.position));
        return positions;
    }

    Tentacles* kelp = nullptr;
};

TEST_F(Kelp, StrandsSwayOnTheirRootsAndGiveWay) {
    Draw();
    const auto before = Nodes();
    // Only 0.2 from a node and with a radius of 1, so the ball starts around the strand and has to
    // push it out.
    const Vec3 ball = before[3] + Vec3(0.2f, 0, 0);
    game.Add("- {GPUCollider: {radius: 1}}").SetPosition(ball);
    for (int i = 0; i < 60; ++i) Draw();

    const auto after = Nodes();
    // One hundredth of the radius is allowed as slack.
    for (Vec3 node : after) EXPECT_GT(Distance(node, ball), 0.99f);
    for (size_t root = 0; root < after.size(); root += kelp->divisionsCount) {
        const size_t tip = root + kelp->divisionsCount - 1;
        // Roots are pinned, so they must match exactly, while the tips have to have moved.
        EXPECT_EQ(after[root], before[root]);
        EXPECT_NEAR(after[root].y, -7, 0.3f);
        EXPECT_GT(Distance(after[tip], before[tip]), 0.01f);
        EXPECT_GT(after[tip].y, -4);
    }
    for (const GPUEdge& edge : kelp->strands.simulator->EdgeBuffer()->Read<GPUEdge>())
        EXPECT_NEAR(Distance(after[edge.a], after[edge.b]), edge.length, 0.15f);
}

TEST_F(Kelp, DrawsTheStrandsThatAreNearAndAheadOncePerEye) {
    Draw();
    kelp->React(1);
    kelp->Touch({96, 30}, 5);
    kelp->stereo = true;
    Draw();
    const auto nodes = Nodes();
    uint32_t inView = 0;
    for (size_t root = 0; root < nodes.size(); root += kelp->divisionsCount) {
        const Vec3 middle = nodes[root + kelp->divisionsCount / 2], way = middle - camera.Object().Position();
        // The eye is taken as standing back by 1.5 times the distance from root to middle, so that
        // tall strands at the side are kept. If that distance is 2, a middle 3 to the side is
        // shifted 3 forward and seen at 45 degrees, inside the limit of 60.
        inView += Length(way) < 16 && Angle(way + kForward * 1.5f * Distance(middle, nodes[root]), kForward) < 60;
    }
    EXPECT_GT(inView, 5u);
    // Of 36 strands some must be drawn and some dropped, or the culling would go untested.
    EXPECT_LT(inView, 30u);
    EXPECT_EQ(kelp->strandBatch.draw.arguments->Read<DrawArguments>()[0].instanceCount, 2 * inView);
}

TEST_F(Kelp, AFieldOutOfReachIsMadeOnlyWhenTheEyeComesNear) {
    Tentacles& far = game.Add(R"(
- from: living/kelp
  position: [-9, -7, -80]
  Tentacles: {tentaclesCount: 36, bounds: {extents: [6, 1, 4]}, hitlayer: all, maxdistance: 16})")
                         .Require<Tentacles>();
    Draw();
    EXPECT_FALSE(far.strands.simulator.has_value());
    EXPECT_TRUE(kelp->strands.simulator.has_value());

    // The field's position is still about 17.1 away, more than maxdistance, but its nearest edge
    // is about 10 away.
    camera.Object().SetPosition({3, -5, -68});
    Draw();
    ASSERT_TRUE(far.strands.simulator.has_value());
    EXPECT_GT(far.strandBatch.draw.arguments->Read<DrawArguments>()[0].instanceCount, 0u);
}

TEST(KelpMeshes, RingsAndRowsLieOnTheNodesTheyFollow) {
    // Held in a variable because the data below is a reference into the mesh.
    const auto tubeMesh = BuildTentacleMesh(32, 8);
    const MeshData& tube = tubeMesh->Data();
    EXPECT_EQ(tube.VertexCount(), 256u);
    // Each ring has 8 vertices but 7 faces, as the last vertex closes the seam: 31 * 7 * 6 is
    // 1302.
    EXPECT_EQ(tube.indices.size(), 1302u);
    EXPECT_EQ(tube.positions[3 * 8], Vec3(0, 3, 1));
    EXPECT_EQ(tube.uvs[7], Vec2(1, 0));
    EXPECT_EQ(tube.uvs[31 * 8 + 7], Vec2(0.1f, 31 / 32.0f));
    EXPECT_EQ(std::vector(tube.indices.begin(), tube.indices.begin() + 6), (std::vector<uint32_t>{0, 1, 8, 8, 1, 9}));

    // Nothing wide at its foot, full width at its tip.
    const auto leafMesh = BuildLeaveMesh(3, 8, Curve::Linear(0, 0, 1, 1));
    const MeshData& leaf = leafMesh->Data();
    EXPECT_EQ(leaf.VertexCount(), 24u);
    EXPECT_EQ(leaf.indices.size(), 84u);
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(leaf.positions[column], Vec3(0));
        EXPECT_EQ(leaf.uvs[column].x, 0.5f);
    }
    // Row 2 of 3 reads the width curve at 2/3, and the outermost column lies half that width from
    // the middle.
    EXPECT_NEAR(leaf.positions[2 * 8 + 7].x, 0.5f * 2 / 3, 1e-5f);
}

}  // namespace
}  // namespace vq
