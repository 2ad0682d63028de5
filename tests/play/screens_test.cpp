/*
 * Walks through the windows of the lobby, the title menu, the ride and the wilds at three screen
 * sizes, taking a picture at each stop. The clicks carry the checks, so each walk has to close one
 * window before it opens the next from the screen beneath. Submit is the click for the signed-in
 * walks, where an answer may have to arrive before the next button exists; the walk through the
 * wilds clicks directly.
 */
#include "engine/content/scenes.h"
#include "engine/device/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "support/online_game.h"

namespace vq {
namespace {

/// The shapes of screen that the interface is laid out for: its own, 4:3 and 20:9. A click fails when its widget is
/// off the screen or covered, so each walk proves that every window opens, is usable and closes at that shape.
class Screens : public testing::TestWithParam<Int2> {
protected:
    // The size is part of the name, as in "lobby_1024x768", so that the three runs of a test do
    // not overwrite each other's pictures.
    std::string Name(std::string_view screen) const {
        return fmt::format("{}_{}x{}", screen, GetParam().x, GetParam().y);
    }
};

std::string SizeName(const testing::TestParamInfo<Int2>& info) {
    return fmt::format("{}x{}", info.param.x, info.param.y);
}

void Submit(OnlineGame& game, std::string_view button) {
    game.Click(button);
    // Several rounds, because what arrives in one may set off something that is only finished in
    // the next.
    for (int i = 0; i < 3; ++i) {
        game.Settle();
        game.Step();
    }
}

TEST_P(Screens, TheLobbyAndItsWindows) {
    SignedInGame game{Transport::Embedded, {.scene = "lobby", .size = GetParam()}};
    game.Step(3);
    game.Snap(Name("lobby"));
    Submit(game, "Store island");
    game.Snap(Name("store"));
    Submit(game, "15");
    game.Snap(Name("store_bought"));
    Submit(game, "OK");
    Submit(game, "StoreWindow/Close");
    Submit(game, "OfferFrame");
    game.Snap(Name("offer"));
    Submit(game, "OfferWindow/Prices/StorePrice");
    game.Snap(Name("offer_bought"));
    Submit(game, "OK");
    for (const char* window : {"Inventory", "Chests", "Forge", "Wheel", "Chat", "Inbox"}) {
        Submit(game, fmt::format("Icons/{}", window));
        game.Snap(Name(window));
        // Opening a chest brings up a result on top of the window, which has to be confirmed
        // before Close can be reached.
        if (std::string_view(window) == "Chests") {
            Submit(game, "Wooden Chest");
            Submit(game, "Open");
            game.Snap(Name("chest_opened"));
            Submit(game, "OK");
        }
        Submit(game, "Close");
    }
    Submit(game, "ProfileIcon");
    game.Snap(Name("profile"));
    Submit(game, "AVATAR");
    game.Snap(Name("avatars"));
}

TEST_P(Screens, TheTitleMenuTheShopAndThePause) {
    SignedInGame game{Transport::Embedded, {.scene = "island", .size = GetParam()}};
    game.Play(0.5f);
    game.Snap(Name("title"));
    for (const char* page : {"Explore", "Settings"}) {
        Submit(game, page);
        // Submit runs only a few frames, so this gives the page time to come to rest before the
        // picture and the next click.
        game.Play(0.4f);
        game.Snap(Name(page));
        Submit(game, "Back");
        game.Play(0.4f);
    }
    Submit(game, "My horse");
    game.Play(0.4f);
    Submit(game, "Dress up");
    game.Play(0.5f);
    game.Snap(Name("shop"));
    Submit(game, "Back");
    game.Play(0.5f);
    // The way back leads through the same screens in reverse: out of the shop, then out of the
    // animals, and only then can NEW GAME be clicked.
    Submit(game, "Animals/Close");
    game.Play(0.5f);
    Submit(game, "NEW GAME");
    game.Play(1);
    game.Snap(Name("ride"));
    Submit(game, "Game/Pause");
    game.Play(0.5f);
    game.Snap(Name("paused"));
}

TEST_P(Screens, TheWildsWindowsAndRidingTogether) {
    Game game({.scene = "wilds", .size = GetParam()});
    game.Play(1);
    game.Snap(Name("wilds"));
    for (const char* window : {"Stats", "Skills"}) {
        game.Click(window);
        game.Play(0.5f);
        game.Snap(Name(window));
        // The button's name is capitalised and the window's is not, so "Stats" is closed by
        // "stats/Close". The string_view makes this compare the text, where two plain pointers
        // would compare addresses.
        game.Click(fmt::format("{}/Close", window == std::string_view("Stats") ? "stats" : "skills"));
        game.Play(0.5f);
    }
    // Riding together is tried in another scene, loaded into the same running game.
    Scenes::Load("winter");
    game.Play(1.5f);
    game.Click("Together button");
    game.Play(0.5f);
    game.Snap(Name("together"));
}

INSTANTIATE_TEST_SUITE_P(, Screens, testing::Values(Int2{1280, 720}, Int2{1024, 768}, Int2{2400, 1080}), SizeName);

}  // namespace
}  // namespace vq
