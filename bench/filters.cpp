#include "bench.h"
#include "engine/render/frame_profile.h"
#include "engine/render/graphics.h"
#include "support/game.h"

namespace vq {
namespace {

constexpr int kPasses = 60;

/// The rasteriser's work for bringing a 1280×720 picture to another, plainly and through the edge filter, in
/// milliseconds a pass. The passes run back to back and wait once, so that what a pass costs to start and to wait for
/// (about as much again, under load more) does not hide what the filter itself costs. The picture's content does not
/// change the work.
const Bench filters(
    {"copy_pass_ms", "edge_filter_ms"},
    [] {
        Game game({.scene = "shapes"});
        const TargetShape shape{1280, 720};
        const RenderTarget source(shape), destination(shape);
        Graphics::SetTarget(&source);
        Graphics::Clear(Color(0.4f, 0.7f, 0.3f, 1), false);
        Material smoothing("smooth_edges");
        smoothing.Set("_rcpFrame", 1.0f / Vec2(shape.Size()));
        const auto time = [&](const char* name, const std::function<void()>& pass) {
            FrameProfile::Reset();
            FrameProfile::Enable(true);
            pass();
            FrameProfile::Begin(name);
            for (int i = 0; i < kPasses; ++i) pass();
            FrameProfile::End();
            FrameProfile::Enable(false);
            Report(name, FrameProfile::Parts().back().milliseconds / kPasses);
        };
        time("copy_pass_ms", [&] { Graphics::Blit(source.ColorTexture(), &destination); });
        time("edge_filter_ms", [&] { Graphics::Blit(source.ColorTexture(), &destination, smoothing); });
    },
    true);

}  // namespace
}  // namespace vq
