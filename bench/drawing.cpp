#include "bench.h"
#include "support/game.h"

namespace vq {
namespace {

constexpr int kFrames = 60;

/// What any drawn frame costs, on a scene with next to nothing in it.
const Bench drawing({"plain_frame_ms", "plain_frame_allocs"}, [] {
    Game game({.scene = "shapes"});
    game.GetEngine().drawing = true;
    game.Step(5);
    const size_t allocations = AllocationCount();
    const double start = WallMilliseconds();
    game.Step(kFrames);
    const double allocated = AllocationCount() - allocations;
    Report("plain_frame_ms", (WallMilliseconds() - start) / kFrames);
    Report("plain_frame_allocs", allocated / kFrames);
});

}  // namespace
}  // namespace vq
