/*
 * Moves the camera up and down over the sea and checks that waves, wake, interaction and the Chop
 * shape switch together.
 */
#include "engine/render/stage.h"
#include "game/world/ocean/ocean_dyn_cont.h"
#include "kits/ocean/water_interaction.h"

namespace vq {
namespace {

using OceanControl = Stage;

TEST_F(OceanControl, RipplesRunCloseToTheWaterAndKeepTheirStateBetweenTheThresholds) {
    const Ocean& ocean = game.Add(R"(
- from: world/sea
  Ocean: {dynamicWaves: false, foam: false}
  OceanDynCont: {batch: Chop, nofoam: materials/world/sea, enablescale: 12, disablescale: 24}
  disablewater: {btn: Button}
  children: [{name: Button}])")
                             .Require<Ocean>();
    // They switch on below 12 and off above 24. A height of 14 lies between, so it stays on after
    // 3 and off after 30, which is why it appears twice.
    for (const auto& [height, on] : {std::pair{3, true}, {14, true}, {30, false}, {14, false}, {7, true}}) {
        SCOPED_TRACE(height);
        camera.Object().SetPosition({0, height, 0});
        game.Step(6);
        EXPECT_EQ(ocean.dynamicWaves, on);
        EXPECT_EQ(ocean.materials[0]->Has("_Wake"), on);
        EXPECT_EQ(WaterInteraction::registerwaves, on);
        EXPECT_EQ(FindObject("Chop")->Require<WaveShape>().IsEnabled(), on);
    }
    EXPECT_EQ(FindObject("Button"), nullptr);
}

}  // namespace
}  // namespace vq
