/*
 * Checks that shaders and game code agree on the water's height, that the sea adapts to the
 * viewer, and that a swimmer leaves foam. The scene puts the sea at height 10 with a camera
 * looking straight down on a swimmer, so foam shows at the centre of the picture. Switches on the
 * ocean and on the interaction class are flipped between captures.
 */
#include "kits/ocean/ocean.h"

#include "engine/render/camera.h"
#include "kits/ocean/ocean_sampler.h"
#include "kits/ocean/water_interaction.h"
#include "support/game.h"

namespace vq {
namespace {

struct OceanTest : testing::Test {
    // The game member is built before this body runs, although it is declared further down, so
    // objects can be added here.
    OceanTest() {
        game.Add(R"(
- {from: world/sea, position: [0, 10, 0]}
- {name: Eye, position: [3, 13, 4], rotation: [90, 0, 0], Camera: }
- {name: Swimmer, position: [3, 10, 4], OceanSampler: })");
    }

    Game game{{.size = {64, 64}}};
};

TEST_F(OceanTest, KernelsSeeTheHeightsThatTheCpuSees) {
    ComputeShader probe(ShaderSource("probe", R"(
#pragma kernel Probe 8
#include "include/wave_data.glsl"
layout(std430, binding = 0) buffer _Heights { float heights[]; };
void Probe(ivec3 id) { heights[id.x] = WaveDisplacement(vec3(float(id.x) * 2.3, 0.0, -3.0)).y; })"));
    const auto heights = GpuBuffer::From(std::vector<float>(8));
    probe.Set("_Heights", heights);
    float highest = 0;
    for (int round = 0; round < 2; ++round) {
        game.Play(1.3f);
        Ocean::Current()->BindWaveData(probe);
        probe.Dispatch(0, 1);
        float x = 0;
        for (float height : heights->Read<float>()) {
            // The kernel yields displacements, so the sea's base height of 10 is added. The
            // exchange hands over the current x and moves on by 2.3, matching id.x * 2.3 in the
            // kernel.
            EXPECT_NEAR(10 + height, Ocean::Current()->HeightAt({std::exchange(x, x + 2.3f), 0, -3}), 0.01f);
            highest = std::max(highest, height);
        }
    }
    // Without some real wave, a flat sea on both sides would pass the comparison.
    EXPECT_GT(highest, 0.08f);

    const auto& sampler = *FindComponent<OceanSampler>();
    EXPECT_EQ(sampler.WaterHeight(), Ocean::Current()->HeightAt({3, 0, 4}));
    Ocean::Current()->SetEnabled(false);
    EXPECT_FALSE(sampler.WaterHeight());
}

TEST_F(OceanTest, ScaleAndHazeFollowTheViewer) {
    // The expected scales fit the next power of two above the distance to the sea at 10: 3 gives
    // 4, 7 gives 8 and 50 gives 64. At height 8 the viewer is under water, and the scale stays at
    // 4.
    for (auto [height, scale] : {std::pair(13.0f, 4), {17, 8}, {60, 64}, {8, 4}}) {
        FindObject("Eye")->SetPosition({0, height, 0});
        game.Capture();
        EXPECT_EQ(Ocean::Current()->Scale(), scale);
        EXPECT_EQ(&Atmosphere::Current() == Ocean::Current()->underwater, height < 10);
    }
}

TEST_F(OceanTest, ASwimmerLeavesFoamOnlyWhileTheSwitchesAllow) {
    SceneObject& swimmer = *FindObject("Swimmer");
    swimmer.AddComponent<WaterInteraction>().strength = 20;
    const auto foams = [&] {
        // Foam needs several frames to build up or fade, so the pixel is read after twelve
        // captures.
        for (int frame = 0; frame < 12; ++frame) game.Capture();
        return game.Capture().At(32, 32).r > 0.3f;
    };
    Ocean& ocean = *Ocean::Current();
    // This switch is shared by the whole class and outlives the test's game, so it has to be true
    // again at the end.
    WaterInteraction::registerwaves = false;
    EXPECT_FALSE(foams());
    WaterInteraction::registerwaves = true;
    EXPECT_TRUE(foams());
    ocean.foam = false;
    EXPECT_FALSE(foams());
    ocean.foam = true;
    ocean.dynamicWaves = false;
    EXPECT_FALSE(foams());
}

}  // namespace
}  // namespace vq
