/*
 * Runs the lobby at three screen sizes and takes each pair of kLobbyOpeners in turn: the opener
 * must measure at least 48 each way, open its window, and be followed by a close button that
 * works. Only then does it compare the parts in kParts, so their places are measured with the
 * windows closed again.
 */
#include "engine/ui/rect_transform.h"
#include "play/lobby_windows.h"
#include "support/online_game.h"

namespace vq {
namespace {

/// The parts of the lobby that must lie apart.
const char* const kParts[] = {"Icons",
                              "Daily",
                              "Play",
                              "Offers",
                              "Store island/Sign",
                              "Forge island/Sign",
                              "Friends island/Sign",
                              "Events island/Sign",
                              "Clan island/Sign",
                              "Matchmaking island/Sign",
                              "Battle passes"};

// Strict comparisons, so areas that merely share an edge lie apart: 0 to 10 beside 10 to 20 is no
// overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class LobbyPanel : public testing::TestWithParam<Int2> {};

TEST_P(LobbyPanel, EveryButtonAndIslandOpensItsWindowWhoseCloseButtonClosesIt) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby", .size = GetParam()});
    game.Step(3);
    game.Snap(fmt::format("lobby_{}x{}", GetParam().x, GetParam().y));
    for (const auto& [opener, window] : kLobbyOpeners) {
        SCOPED_TRACE(opener);
        const Rect area = RectTransform::Of(game.Widget(opener)).ScreenArea();
        EXPECT_GE(std::min(area.Size().x, area.Size().y), 48) << "a finger's width, in pixels";
        game.Submit(opener);
        const std::string close = fmt::format("{}/Close", window);
        // Stops the test on failure, as a window left open would be in the way of the openers
        // still to come.
        ASSERT_NO_THROW(game.Submit(close));
        EXPECT_THROW(game.Widget(close), std::exception);
    }
    for (size_t i = 0; i < std::size(kParts); ++i) {
        // Starting past i measures each pair once and never sets a part against itself.
        for (size_t j = i + 1; j < std::size(kParts); ++j) {
            SCOPED_TRACE(fmt::format("{} and {}", kParts[i], kParts[j]));
            EXPECT_FALSE(Overlap(RectTransform::Of(game.Widget(kParts[i])).ScreenArea(),
                                 RectTransform::Of(game.Widget(kParts[j])).ScreenArea()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, LobbyPanel, testing::Values(Int2{1280, 720}, Int2{960, 720}, Int2{1600, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace vq
