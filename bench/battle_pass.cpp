/*
 * Compares scrolling a reward tree of 10 levels with one of 500, to show whether a frame's cost
 * depends on the tree's length. Each tree is built as plain data, spawned into a scroller, turned
 * by the wheel through a warm-up and then measured. The figures are medians over seven rounds: a
 * ratio of frame times and a difference in allocations.
 */
#include "bench.h"
#include "engine/ui/canvas.h"
#include "game/community/battle_pass/battle_pass_level_tree.h"
#include "game/community/community_prefabs.h"
#include "support/game.h"

namespace vq {
namespace {

constexpr int kFrames = 1200;
constexpr int kWarmUpFrames = 400;

/// A pass of `levels` levels whose rewards repeat, with the player on level 3.
std::vector<BattlePassLevelInfo> Tree(int levels) {
    BattlePassInstance pass;
    pass.ID = "bench";
    pass.IsActive = true;
    pass.LevelTree.emplace();
    for (int level = 0; level < levels; ++level) {
        // The amount cycles through seven steps, from 20 to 50: level 8 gives 20 + 1 * 5 = 25.
        RewardObject free{.BundledVirtualCurrencies = {{"GD", uint32_t(20 + level % 7 * 5)}}};
        RewardObject premium = level % 2
                                   ? RewardObject{.BundledItems = {"treat_apple"}}
                                   : RewardObject{.Lootboxes = {"box_wooden"}, .BundledVirtualCurrencies = {{"ST", 1}}};
        pass.LevelTree->push_back({.DefaultReward = free, .PremiumReward = premium});
    }
    // A copy of the finished pass, which all the entries share; the player's state is shared
    // likewise.
    const auto instance = std::make_shared<const BattlePassInstance>(pass);
    BattlePassUserInfo player;
    player.BattlePassID = "bench";
    player.IsActive = true;
    player.PlayerLevel = 3;
    player.PlayerExp = 330;
    const auto state = std::make_shared<const BattlePassUserInfo>(player);
    std::vector<BattlePassLevelInfo> tree;
    for (int level = 0; level < levels; ++level)
        tree.emplace_back(instance, state, (*pass.LevelTree)[level], level, levels - 1);
    return tree;
}

struct Cost {
    double milliseconds = 0;  ///< Of processor time, in a frame.
    size_t allocations = 0;   ///< In all the measured frames.
};

/// A frame's cost while the wheel turns the tree to and fro over its first levels, and the allocations of them all.
Cost ScrollingFrameCost(Game& game, int levels) {
    SceneObject& canvas = game.Add(R"(
- Canvas: {}
  children:
    - {name: Tree, from: ui/strip, RectTransform: {size: [1100, 440]},
       BattlePassScroller: {Direction: HORISONTAL, PoolCount: 8}}
)");
    BattlePassScroller& scroller = canvas.Child(0).Require<BattlePassScroller>();
    scroller.Spawn(QuobScriptable::Get<BattlePassPrefabs>().LevelDrawer, Tree(levels));
    Canvas& drawn = canvas.Require<Canvas>();
    game.WheelOn("Tree", 0);
    const auto frame = [&](int index) {
        // The direction flips every 200 frames, so the warm-up is one trip there and back and the
        // measured run is three.
        Input::Send(WheelEvent{index / 200 % 2 == 0 ? 0.035f : -0.035f});
        game.Step();
        drawn.Batches();
    };
    for (int index = 0; index < kWarmUpFrames; ++index) frame(index);

    const size_t allocations = AllocationCount();
    const double start = ThreadMilliseconds();
    for (int index = 0; index < kFrames; ++index) frame(index);
    // Braces evaluate from left to right, so the time is read before the allocations. Only the
    // time is divided by the frames.
    const Cost cost{(ThreadMilliseconds() - start) / kFrames, AllocationCount() - allocations};
    Destroy(&canvas);
    game.Step();
    return cost;
}

const Bench tree({"pass_tree_growth", "pass_tree_allocs"}, [] {
    Game game;
    std::vector<double> ratios, allocations;
    // Both sizes are measured in each round, so that a ratio compares neighbouring runs.
    for (int round = 0; round < 7; ++round) {
        const Cost small = ScrollingFrameCost(game, 10);
        const Cost large = ScrollingFrameCost(game, 500);
        ratios.push_back(large.milliseconds / small.milliseconds);
        // Converted before subtracting, as unsigned counts would wrap if the large tree allocated
        // less: 10 - 12 must give -2.
        allocations.push_back(double(large.allocations) - double(small.allocations));
    }
    Report("pass_tree_growth", Percentile(ratios, 0.5));
    Report("pass_tree_allocs", Percentile(allocations, 0.5));
});

}  // namespace
}  // namespace vq
