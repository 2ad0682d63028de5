#include "bench.h"
#include "engine/content/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/game.h"

namespace vq {
namespace {

constexpr int kWidgets = 500;
constexpr int kFrames = 600;

// 500 buttons of the theme, each a box and a label, all on screen. A frame is simulated and its batches are filled;
// nothing is handed to the rasteriser.
const Bench uiFrame({"ui_frame_ms"}, [] {
    Game game;
    SceneObject& screen =
        game.Add("- {Canvas: {referenceResolution: [3200, 1800]}, GridLayout: {cell: [150, 60], spacing: 8}}");
    for (int i = 0; i < kWidgets; ++i) {
        Instantiate(LoadTemplate("ui/button"), &screen).GetInChildren<Text>()->SetText(fmt::format("Item {}", i));
    }
    Canvas& canvas = screen.Require<Canvas>();
    Text& label = *screen.Child(kWidgets / 3).GetInChildren<Text>();
    canvas.Batches();

    const double start = ThreadMilliseconds();
    for (int frame = 0; frame < kFrames; ++frame) {
        label.SetText(std::to_string(frame));
        game.Step();
        canvas.Batches();
    }
    Report("ui_frame_ms", (ThreadMilliseconds() - start) / kFrames);
});

}  // namespace
}  // namespace vq
