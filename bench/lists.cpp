#include "bench.h"
#include "engine/ui/canvas.h"
#include "support/number_list.h"

namespace vq {
namespace {

/// The mean processor time of a frame, its batches included, while the wheel turns to and fro over the same 70 rows.
double ScrollingFrameCost(Game& game, int itemCount) {
    constexpr int kFrames = 1200;
    NumberList& list = NumberList::Add(game, ScrollerSide::VERTICAL, itemCount, 16);
    Canvas& canvas = *list.GetInParents<Canvas>();
    game.WheelOn("List", 0);

    const double start = ThreadMilliseconds();
    for (int frame = 0; frame < kFrames; ++frame) {
        Input::Send(WheelEvent{frame / 200 % 2 == 0 ? -0.3f : 0.3f});
        game.Step();
        canvas.Batches();
    }
    const double cost = (ThreadMilliseconds() - start) / kFrames;
    Destroy(&canvas.Object());
    game.Step();
    return cost;
}

const Bench lists({"list_growth"}, [] {
    Game game;
    std::vector<double> ratios;
    for (int round = 0; round < 7; ++round) {
        const double small = ScrollingFrameCost(game, 100);
        ratios.push_back(ScrollingFrameCost(game, 10'000) / small);
    }
    Report("list_growth", Percentile(ratios, 0.5));
});

}  // namespace
}  // namespace vq
