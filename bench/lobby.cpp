#include "bench.h"
#include "engine/ui/canvas.h"
#include "support/online_game.h"

namespace vq {
namespace {

constexpr int kWarmUpFrames = 120;
constexpr int kFrames = 600;

// A frame of the lobby, signed in, with its panel's buttons and badges, its islands afloat, the offers, the passes
// and their countdowns: simulated, and its batches filled, with nothing handed to the rasteriser.
const Bench lobbyFrame({"lobby_frame_ms"}, [] {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(kWarmUpFrames);
    game.Settle();
    const std::vector<Canvas*> canvases = FindComponents<Canvas>();
    const double start = ThreadMilliseconds();
    for (int frame = 0; frame < kFrames; ++frame) {
        game.Step();
        for (Canvas* canvas : canvases) canvas->Batches();
    }
    Report("lobby_frame_ms", (ThreadMilliseconds() - start) / kFrames);
});

}  // namespace
}  // namespace vq
