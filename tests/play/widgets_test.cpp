/*
 * Plays the "widgets" scene as a user would, clicking, typing, dragging and turning the wheel, and
 * checks which texts can be seen after it. The first test runs once for each screen width in the
 * list at the end; the second gives no size and leans on elapsed play time. Within a test each
 * step starts from what the last one left on screen, so the clicks can't be reordered freely.
 */
#include "engine/ui/text.h"
#include "support/game.h"

namespace vq {
namespace {

class WidgetGallery : public testing::TestWithParam<int> {};

TEST_P(WidgetGallery, CanBePlayedThroughOnAnyShapeOfScreen) {
    Game game({.scene = "widgets", .size = {GetParam(), 768}});
    // The width is part of the name so that the runs don't share a picture: "typing" at 1024
    // becomes widgets_typing_1024.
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
    // Pebble Brook must be out of sight here, or seeing it after the drag would not show that the
    // list moved.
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

TEST(WidgetGallery, TheKeysTabIsDrivenThroughTheRegistryAndThePanels) {
    Game game({.scene = "widgets"});
    game.Click("Keys");
    // Stops a little past three seconds, clear of the change of digit, so the clock reads "3".
    game.Play(3.2f);
    EXPECT_TRUE(game.Sees("Flag down"));
    EXPECT_EQ(FindObject("Clock")->Require<Text>().GetText(), "3");

    game.Click("Hoist or lower");
    EXPECT_TRUE(game.Sees("Flag up"));
    game.Click("Hoist or lower");
    EXPECT_TRUE(game.Sees("Flag down"));
    game.Click("Lamp");
    EXPECT_TRUE(FindObject("Bulb")->FindChild("Glow")->IsActive());

    // The gate's button shows only between the two clicks on "At the gate".
    EXPECT_FALSE(game.Sees("Open the gate"));
    game.Click("At the gate");
    game.Click("Open the gate");
    game.Click("Open the gate");
    EXPECT_TRUE(game.Sees("Opened 2 times"));
    game.Click("At the gate");
    EXPECT_FALSE(game.Sees("Open the gate"));

    game.Click("Show a hint");
    EXPECT_TRUE(game.Sees("Gone in two seconds"));
    game.Click("Our page");
    game.Snap("widgets_keys");
    // The hint lasts two seconds, so the snapshot has to come before this wait.
    game.Play(2.1f);
    EXPECT_FALSE(game.Sees("Gone in two seconds"));
    EXPECT_NE(game.Logged().find("opening https://store.example/developer/vosqueth"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(FourToThreeAndTwentyToNine, WidgetGallery, testing::Values(1024, 1707));

}  // namespace
}  // namespace vq
