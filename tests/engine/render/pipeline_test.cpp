/*
 * Checks the places where other code can join the render pipeline: copies of the opaque picture,
 * features with passes, camera events, the handler of the finished image and the order of cameras.
 * Shaders written as text make the result visible as plain colours. A feature is asked for passes
 * first; a pass it enqueues then takes its target in Configure, draws in Execute and gives the
 * target back in FrameCleanup. The last test compares pictures with and without smoothed edges.
 */
#include "engine/render/camera_frame.h"
#include "engine/render/graphics.h"
#include "engine/render/render_pipeline.h"
#include "stage.h"

namespace vq {
namespace {

using Pipeline = Stage;

/// Shows the colour behind it with red and green swapped, and in blue the metres to it, in twentieths.
constexpr std::string_view kLens = R"(
#pragma pass Forward
#pragma queue Water
#include "include/vertex.glsl"
#ifdef VERTEX
void main() { gl_Position = ToClip(WorldVertex().position); }
#else
uniform sampler2D _CameraOpaqueTexture, _CameraDepthTexture;
out vec4 color;
void main() {
    vec2 uv = gl_FragCoord.xy * _TargetSize.zw;
    color = vec4(texture(_CameraOpaqueTexture, uv).gr, EyeDepth(texture(_CameraDepthTexture, uv).r) / 20.0, 1.0);
}
#endif)";

// Its one pass is named Tagged, the name HalfSizeFeature asks for, and it has no Forward pass.
constexpr std::string_view kTaggedGreen = R"(
#pragma pass Tagged
#include "include/vertex.glsl"
#ifdef VERTEX
void main() { gl_Position = ToClip(WorldVertex().position); }
#else
out vec4 color;
void main() { color = vec4(0.0, 1.0, 0.0, 1.0); }
#endif)";

/// Draws the "Tagged" passes into a half-size target and lays that over the picture.
struct HalfSizeFeature : RenderFeature, RenderPass {
    // The feature is its own pass. It enqueues itself only when something visible has a Tagged
    // pass, so other frames take no target.
    void AddRenderPasses(CameraFrame& frame) override {
        if (frame.HasVisible("Tagged")) frame.Enqueue(*this);
    }
    // A frame target of 192 by 128 gives a target of 96 by 64. The address is kept so that the
    // test can compare frames; the pool still owns the target.
    void Configure(CameraFrame& frame) override {
        const Int2 size = frame.Target().Shape().Size() / 2;
        taken.push_back(&RenderPipeline::Targets().Take("half", {size.x, size.y}));
    }
    void Execute(CameraFrame& frame) override {
        Graphics::SetTarget(taken.back());
        Graphics::Clear(kClear, false);
        frame.DrawVisible("Tagged");
        Material over("copy");
        over.blend = BlendMode::Premultiplied;
        // The target is found again by the name it was taken under. Premultiplied blending lets
        // the picture show through where no card was drawn.
        Graphics::Blit(ShaderGlobals().GetTexture("half"), &frame.Target(), over);
    }
    void FrameCleanup(CameraFrame&) override {
        RenderPipeline::Targets().Release("half");
        // Releasing a name that was not taken must do nothing.
        RenderPipeline::Targets().Release("never taken");
    }

    std::vector<RenderTarget*> taken;
};

TEST_F(Pipeline, OpaquesAreCopiedOnlyForAVisibleShaderThatReadsThem) {
    AddCard({0, 0, 0}, "#f00");
    // At z = -20 the lens is behind the camera, so its need for the copy must not count.
    SceneObject& lens = AddCard({0, 0, -20}, "#fff");
    lens.Require<Renderer>().SetMaterial(std::make_shared<Material>(ShaderOf(kLens)));
    Draw();
    EXPECT_FALSE(ShaderGlobals().Has(kOpaqueTexture));

    lens.SetPosition({0, 0, -2});
    // Four samples have to be resolved before the copy can be read, and half scale needs
    // _TargetSize to follow the smaller target. Either way the card's red comes back as green, and
    // its 10 m from the camera as 10 / 20 = 0.5 in blue.
    for (const int samples : {0, 4}) {
        Quality::Current().antiAliasing = samples;
        Quality::SetRenderScale(samples ? 1 : 0.5f);
        Draw();
        EXPECT_TRUE(Shows({0, 0, 0}, {0, 1, 0.5f})) << samples;
    }
}

TEST_F(Pipeline, FeatureDrawsTaggedPassesThroughAPooledTarget) {
    const auto feature = std::make_shared<HalfSizeFeature>();
    RenderPipeline::AddFeature(feature);
    AddCard({-3, 0, 0}, "#f00");
    Draw();
    EXPECT_TRUE(feature->taken.empty());

    AddCard({3, 0, 0}, "#fff").Require<Renderer>().SetMaterial(std::make_shared<Material>(ShaderOf(kTaggedGreen)));
    Draw();
    Draw();
    EXPECT_TRUE(Shows({-3, 0, 0}, kRed));
    EXPECT_TRUE(Shows({3, 0, 0}, kGreen));
    ASSERT_EQ(feature->taken.size(), 2u);
    // The pool hands out the same target in the second frame because the first frame released it.
    EXPECT_EQ(feature->taken[0], feature->taken[1]);
    EXPECT_EQ(RenderPipeline::Targets().Find("half"), nullptr);
}

TEST_F(Pipeline, RenderOnRequestRaisesOnlyThatCamerasOwnHooks) {
    AddCard({0, 0, 0}, "#f00");
    auto& extra = game.Add("- {name: Extra, Camera: {enabled: false}}").Require<Camera>();
    extra.CopyFrom(camera);
    // The target is set after CopyFrom, so that copying the main camera cannot replace it.
    extra.target = std::make_shared<RenderTarget>(TargetShape{32, 32});

    std::string order;
    // The word is captured by value because it is a parameter that ends with the call, while order
    // outlives the drawing.
    const auto note = [&](auto& event, const char* word) { event.Add(&camera, [&order, word] { order += word; }); };
    note(RenderPipeline::cameraBegins, "begin ");
    // Added after the first note, this runs second. If Render raised cameraBegins as well, the
    // handler would call itself again, so the single "begin" in the expected order matters.
    RenderPipeline::cameraBegins.Add(&camera, [&] { extra.Render(); });
    note(extra.afterRender, "extra ");
    note(camera.beforeRender, "before ");
    note(camera.afterOpaques, "opaques ");
    note(camera.afterRender, "after ");
    note(RenderPipeline::cameraEnds, "end ");
    note(RenderPipeline::overlay, "overlay");
    Draw();
    EXPECT_EQ(order, "begin extra before opaques after end overlay");
    EXPECT_TRUE(Near(extra.target->ReadBack()->GetPixel(16, 16).Rgb(), kRed));
    EXPECT_TRUE(Shows({0, 0, 0}, kRed));
}

TEST_F(Pipeline, FinishedImageGoesThroughItsHandlerAtTheRenderScale) {
    Quality::SetRenderScale(0.25f);
    camera.background = {1, 0, 0};
    Int2 size{};
    // A quarter of 192 by 128 is 48 by 32. The handler writes blue and ignores the red image, so
    // any red left would show that its output was not used.
    camera.finishedImage.Add(&camera, [&](RenderTarget& image, RenderTarget* destination) {
        size = image.Shape().Size();
        Graphics::SetTarget(destination);
        Graphics::Clear(Color{0, 0, 1}, false);
    });
    Draw();
    EXPECT_EQ(size, Int2(48, 32));
    EXPECT_TRUE(Shows({0, 0, 0}, kBlue));
}

TEST_F(Pipeline, LaterCameraDrawsItsOwnLayersOverTheFirst) {
    const Layer layer = Layer::Named("UI");
    AddCard({0, 0, 0}, "#f00").SetLocalScale(Vec3(6));
    // This card lies behind the red one, so it can only show if the second camera clears the depth
    // and keeps the colour.
    AddCard({0, 0, 5}, "#0f0").layer = layer;
    auto& over = game.Add("- {name: Over, position: [0, 0, -10], Camera: {clear: Depth}}").Require<Camera>();
    over.layers = LayerMask::Of(layer);
    camera.order = -1;
    // Switching the camera off and on makes it the last one enabled, so that its order of -1 must
    // decide that it draws first.
    camera.SetEnabled(false);
    camera.SetEnabled(true);
    Draw();
    EXPECT_TRUE(Shows({0, 0, 0}, kGreen));
    EXPECT_TRUE(Shows({2, 0, 0}, kRed));

    camera.SetEnabled(false);
    over.SetEnabled(false);
    Draw();
    EXPECT_TRUE(Shows({2, 0, 0}, kDark)) << "no old picture stays when no camera draws";
}

TEST_F(Pipeline, BothKindsOfEdgeSmoothingSoftenASlopeAndLeaveFlatsAlone) {
    SceneObject& card = AddCard({0, 0, 0}, "#fff");
    card.SetLocalScale(Vec3(6));
    card.SetRotation(Euler(0, 0, 12));
    const auto greyPixels = [&] {
        Draw();
        EXPECT_TRUE(Shows({0, 0, 0}, Vec3(1)));
        // The low byte is red. The card is white on black, so values in between can only come from
        // smoothed edges. Each side is about 66 pixels long, which leaves ample room above 100.
        return std::ranges::count_if(picture.pixels,
                                     [](uint32_t pixel) { return (pixel & 255) > 20 && (pixel & 255) < 235; });
    };
    EXPECT_EQ(greyPixels(), 0);
    Quality::Current().smoothEdges = true;
    EXPECT_GT(greyPixels(), 100);
    // This replaces all the settings, so the smoothEdges set above is not carried over.
    Quality::Current() = {.antiAliasing = 4};
    EXPECT_GT(greyPixels(), 100);
}

}  // namespace
}  // namespace vq
