/*
 * Steps a floating island frame by frame and checks where it turns: one slow island is sampled
 * over 240 frames, one fast island reaches a border in each frame. Heights are taken relative to
 * StartPosition, so an Amount of 2 means a range from -1 to 1.
 */
#include "engine/ui/rect_transform.h"
#include "game/community/lobby/island_animation.h"
#include "support/game.h"

namespace vq {
namespace {

TEST(IslandAnimation, FloatsBetweenItsBordersAndTurnsNearEach) {
    Game game;
    auto& island = game.Add(
                           "[{Canvas: {}, children: [{name: Island, position: [0, 5, 3], "
                           "IslandAnimation: {Speed: 30, Amount: 2}}]}]")
                       .Child(0)
                       .Require<IslandAnimation>();
    RectTransform& rect = RectTransform::Of(island);
    game.Step();
    EXPECT_EQ(island.UpBorder.y - island.BottomBorder.y, 2);
    EXPECT_EQ(island.Object().LocalPosition().z, 0);
    std::vector<float> heights;
    for (int i = 0; i < 240; ++i) {
        game.Step();
        heights.push_back(rect.AnchoredPosition().y - island.StartPosition.y);
    }
    // The island may turn a little before a border, so its highest point can miss 1 by up to
    // kTurn.
    EXPECT_NEAR(*std::ranges::max_element(heights), 1, IslandAnimation::kTurn);
    EXPECT_NEAR(*std::ranges::min_element(heights), -1, IslandAnimation::kTurn);
}

TEST(IslandAnimation, AFastIslandReachesItsBorderInAFrameAndTurns) {
    Game game;
    auto& island = game.Add("[{Canvas: {}, children: [{name: Island, IslandAnimation: {Speed: 1000, Amount: 2}}]}]")
                       .Child(0)
                       .Require<IslandAnimation>();
    // Up already shows the next direction: false after reaching 1, true after -1.
    for (const float border : {1, -1, 1}) {
        game.Step();
        EXPECT_FLOAT_EQ(RectTransform::Of(island).AnchoredPosition().y - island.StartPosition.y, border);
        EXPECT_EQ(island.Up, border < 0);
    }
}

}  // namespace
}  // namespace vq
