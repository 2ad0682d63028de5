#include "support/game.h"

namespace vq {
namespace {

class WidgetGallery : public testing::TestWithParam<int> {};

TEST_P(WidgetGallery, CanBePlayedThroughOnAnyShapeOfScreen) {
    Game game({.scene = "widgets", .size = {GetParam(), 768}});
    const auto snap = [&](std::string_view name) { game.Snap(fmt::format("widgets_{}_{}", name, GetParam())); };
    game.TypeInto("Your horse's name", "Misty of the Very Long Winding River");
    snap("typing");
    game.Click("Thunder");
    snap("dropdown");
    game.WheelOn("Options", -10);
    game.Play(0.5f);
    game.Click("Storm");
    EXPECT_TRUE(game.Sees("Storm") && !game.Sees("Maple"));

    game.Click("Lists");
    snap("lists");
    EXPECT_TRUE(game.Sees("No letters today") && !game.Sees("Pebble Brook"));
    game.DragOn("Comet Tail", {0, 230});
    EXPECT_TRUE(game.Sees("Pebble Brook"));
    game.Click("Lettering");
    snap("lettering");

    game.Click("Close");
    snap("closed");
    game.Click("Open the gallery");
    EXPECT_TRUE(game.Sees("Level up!"));
}

INSTANTIATE_TEST_SUITE_P(FourToThreeAndTwentyToNine, WidgetGallery, testing::Values(1024, 1707));

}  // namespace
}  // namespace vq
