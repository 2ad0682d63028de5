/*
 * Draws two coloured cards above a mirroring plane and checks which colours show up below it. The
 * settings belong to the pipeline's first feature, so changing them between draws switches the
 * rendering path or turns the reflection off.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/stage.h"
#include "game/world/passes/planar_reflection_renderer_feature.h"

namespace vq {
namespace {

using Reflection = Stage;

TEST_F(Reflection, WaterShowsTheMirroredObjectOnBothPaths) {
    auto& settings = dynamic_cast<PlanarReflectionRendererFeature&>(*RenderPipeline::Features()[0]).Settings;
    settings = {.HorizontalReflectionPlaneHeightWS = -1, .TintColor = kWhite, .RT_height = 128};
    AddCard({2, 0, 0}, "#ff0000");
    AddCard({-2, 1, 0}, "#00ff00");
    game.Add(R"(
- position: [0, -1, 0]
  MeshRenderer: {mesh: {PlaneMesh: {size: 40}}, materials: {shader: pond, floats: {_Mirror: 1}}})")
        .Require<MeshRenderer>()
        .Properties()
        .Set("_Ripples", Texture::Paint({}, [](int, int) {
                 return Color{0.5f, 0.5f, 0.5f};
             }));

    for (const bool singlePass : {true, false}) {
        SCOPED_TRACE(singlePass);
        settings.EnablePerPlatformAutoSafeGuard = singlePass;
        Draw();
        // A point at height y mirrors across the plane at -1 to -2 - y, so the red card at 0 shows
        // at -2 and the green one at 1 shows at -3.
        EXPECT_TRUE(Shows({2, -2, 0}, kRed));
        EXPECT_TRUE(Shows({-2, -3, 0}, kGreen));
        EXPECT_TRUE(Shows({-2, -2, 0}, kDark));
    }
    settings.ShouldRenderSSPR = false;
    Draw();
    EXPECT_FALSE(Shows({2, -2, 0}, kRed));
}

}  // namespace
}  // namespace vq
