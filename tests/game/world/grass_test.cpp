/*
 * Checks the grass that is placed and culled on the GPU by reading its buffers back and repeating
 * the arithmetic on the CPU. Tests add the IndirectInstance cells, and the land if there is any,
 * before the renderer, which gathers them into shared buffers. Drawing then fills the draw
 * arguments, whose instance count must equal the number of roots found in view. The placement
 * cache is tested by itself on a temporary folder.
 */
#include "engine/render/stage.h"
#include "game/world/grass/displace_pos.h"
#include "game/world/grass/indirect_instance.h"
#include "game/world/grass/instanced_indirect_renderer.h"
#include "game/world/grass/placement_cache.h"
#include "support/test_land.h"

namespace vq {
namespace {

class Grass : public Stage {
protected:
    // Call this after adding cells and land. The component belongs to the game, so the reference
    // stays good for the rest of the test. DispSize is the radius within which tufts bend.
    InstancedIndirectRenderer& AddRenderer() {
        return game
            .Add(R"(
- InstancedIndirectRenderer:
    {Culling: true, cullingComputeShader: grass/cull, initComputeShader: grass/place,
     rends: [{billboard: true, mat: materials/living/grass, DispSize: 2}]})")
            .Require<InstancedIndirectRenderer>();
    }
};

TEST_F(Grass, TheKernelKeepsWhatIsInViewAndBendsWhatIsTrodden) {
    game.Add(R"(
- {position: [-32, 0, 0], IndirectInstance: {count: 64, rowcount: 1, random: 0}}
- {position: [-32, 0, -40], IndirectInstance: {count: 64, rowcount: 1, random: 0}}
- {position: [-32, 0, 200], IndirectInstance: {count: 64, rowcount: 1, random: 0}}
- {IndirectInstance: {index: 7, count: 5}}
- {IndirectInstance: {count: 9, rowcount: 1, spacing: 500}})");
    const InstancedIndirectRenderer& grass = AddRenderer();
    const rendData& set = grass.rends[0];
    // The 5 of the cell with index 7 are counted although there is a single entry in rends; the 9
    // of the last cell are not.
    EXPECT_EQ(grass.totcount, 3 * 64 + 5);
    EXPECT_NE(game.Logged().find("NaN"), std::string::npos);
    // Ten stand at 0.5 and the last two at 6.5. Only tufts near 0.5 are expected to lean, so
    // displacers after the tenth have no effect.
    for (int i = 0; i < 12; ++i) game.Add(fmt::format("- {{position: [{}, 0, 0], DisplacePos: }}", i < 10 ? 0.5 : 6.5));
    for (int i = 0; i < 8; ++i) Draw();

    const auto roots = set.allInstancesPosWSBuffer->Read<Vec3>();
    const auto leans = set.displaceBuffer->Read<Vec2>();
    uint32_t inView = 0;
    for (size_t i = 0; i < roots.size(); ++i) {
        const Vec4 clip = camera.ViewProjection() * Vec4(roots[i], 1);
        // In clip space w is the depth, and the 1.8 lets in tufts whose root is just past the side
        // edge. Height isn't tested, so the count must not depend on it.
        inView += std::abs(clip.x) <= clip.w + 1.8f && clip.w < grass.drawDistance;
        const bool trodden = Distance(roots[i], Vec3(0.5f, 0, 0)) < 2;
        // Tufts lean away from the displacer, to +1 on its right and -1 on its left.
        EXPECT_NEAR(leans[i].x, trodden ? Sign(roots[i].x - 0.5f) : 0, 0.1f) << roots[i].x;
    }
    // Keeps the next comparison from passing on an empty view.
    EXPECT_GT(inView, 10u);
    EXPECT_EQ(set.argsBuffer->Read<DrawArguments>()[0].instanceCount, inView);
    EXPECT_EQ(camera.farPlane, 2000);
}

TEST_F(Grass, FarTuftsAreDrawnWithTheSparserMesh) {
    game.Add(R"(
- {position: [-32, 0, -5], IndirectInstance: {count: 64, rowcount: 1, random: 0}}
- {position: [-32, 0, 20], IndirectInstance: {count: 64, rowcount: 1, random: 0}})");
    const InstancedIndirectRenderer& grass = game.Add(R"(
- InstancedIndirectRenderer:
    {drawDistance: 500, Culling: true, cullingComputeShader: grass/cull, initComputeShader: grass/place,
     rends: [{m: {TuftMesh: {blades: 6}}, far: {TuftMesh: {blades: 3}}, farFrom: 15, mat: materials/living/grass}]})")
                                                 .Require<InstancedIndirectRenderer>();
    Draw();

    const rendData& set = grass.rends[0];
    uint32_t inView = 0, surelyNear = 0, surelyFar = 0;
    for (const Vec3 root : set.allInstancesPosWSBuffer->Read<Vec3>()) {
        const Vec4 clip = camera.ViewProjection() * Vec4(root, 1);
        if (std::abs(clip.x) > clip.w + 1.8f || clip.w >= grass.drawDistance) continue;
        const float away = Distance(root, camera.Object().Position());
        ++inView;
        // The meshes change at 15. Between 13 and 17 a tuft may go to either one, so only those
        // outside that band are counted as certain.
        surelyNear += away < 13;
        surelyFar += away > 17;
    }
    const uint32_t near = set.argsBuffer->Read<DrawArguments>()[0].instanceCount;
    const uint32_t far = set.farArgsBuffer->Read<DrawArguments>()[0].instanceCount;
    EXPECT_GT(surelyNear, 10u);
    EXPECT_GT(surelyFar, 10u);
    // Each tuft in view goes to exactly one of the two meshes, with none lost or drawn twice at
    // the change.
    EXPECT_EQ(near + far, inView);
    EXPECT_GE(near, surelyNear);
    EXPECT_GE(far, surelyFar);
}

TEST_F(Grass, HeightCellsStandOnTheGroundAndKeepToTheirOwnSlots) {
    // A slope in both directions, so a height taken from the wrong place shows up. The cells start
    // at 20 and have to come down to it.
    AddLand(100, [](float x, float z) { return 0.2f * x - 0.1f * z; });
    for (int x : {-30, -10, 10}) {
        game.Add(fmt::format(R"(
- {{position: [{0}, 20, 0], IndirectInstance: {{count: 70, sizex: 6, sizey: 4, heightsize: 16}}}}
- {{position: [{0}, 20, -20], IndirectInstance: {{count: 9, rowcount: 3, raycast: true}}}})",
                             x));
    }
    const rendData& set = AddRenderer().rends[0];
    const auto roots = set.allInstancesPosWSBuffer->Read<Vec3>();
    ASSERT_EQ(roots.size(), 3u * 79);
    for (size_t first = 0; const auto& cell : set.cells) {
        // The exchange hands out the old offset and moves it on by the cell's count, so each cell
        // is checked against its own run of the shared buffer. After a cell of 70, for instance,
        // the next begins at 70.
        for (Vec3 root : std::span(roots).subspan(std::exchange(first, first + cell->poscount), cell->poscount)) {
            EXPECT_TRUE(cell->bdn.Grown(1).Contains(root));
            EXPECT_NEAR(root.y, 0.2f * root.x - 0.1f * root.z, 0.05f);
        }
    }
}

TEST(GrassPlacementCache, GivesBackOnlyWhatWasStoredForTheSameInputs) {
    const TemporaryFolder folder;
    const std::vector<float> placed{1, 2, 3, -1e6f, 5, 6};
    // The length is given because the key holds a zero byte, at which a plain literal would end
    // and leave "ground". The keys tried below differ only after that byte or lack it.
    PlacementCache(std::string("ground\0a", 8), folder.Get()).Store(placed);

    std::vector<float> read;
    EXPECT_TRUE(PlacementCache(std::string("ground\0a", 8), folder.Get()).Load(read));
    EXPECT_EQ(read, placed);
    for (const std::string& other : {std::string("ground\0b", 8), std::string("ground")}) {
        read.clear();
        EXPECT_FALSE(PlacementCache(other, folder.Get()).Load(read)) << other;
        EXPECT_TRUE(read.empty());
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.Get())) {
        std::string bytes = *ReadFile(entry.path());
        // One changed bit in a stored file must make the load fail, not return altered positions.
        bytes[5] ^= 1;
        ReplaceFile(entry.path(), bytes);
    }
    EXPECT_FALSE(PlacementCache(std::string("ground\0a", 8), folder.Get()).Load(read));
}

}  // namespace
}  // namespace vq
