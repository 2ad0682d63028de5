#include "engine/content/scenes.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "support/online_game.h"
#include "support/rider.h"
#include "support/shopper.h"

namespace vq {
namespace {

/// Clicks, and lets the server answer.
void Submit(OnlineGame& game, std::string_view button) {
    game.Click(button);
    game.Settle();
    game.Step(2);
}

bool Reaches(Game& game, std::string_view scene) {
    return game.PlayUntil([&] { return Scenes::CurrentName() == scene && !Scenes::IsLoadPending(); }, 3);
}

TEST(Lobby, OpensTheStoreAndLeadsToTheGameAndBack) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    EXPECT_TRUE(game.Sees("1500") && game.Sees("3/5"));
    game.Snap("lobby");

    Submit(game, "Store island");
    EXPECT_TRUE(game.Sees("Sugar Star") && game.Sees("Available today : 3") && game.Sees("-20%"));
    game.Snap("lobby_store");
    Submit(game, "Dress Up");
    EXPECT_TRUE(game.Sees("Silky Mane"));
    EXPECT_FALSE(game.Sees("Sugar Star"));
    Submit(game, "StoreWindow/Close");
    EXPECT_FALSE(game.Sees("Silky Mane"));

    game.Click("PLAY");
    ASSERT_TRUE(Reaches(game, "island"));
    Rider rider(game);
    game.Click("Lobby");
    ASSERT_TRUE(Reaches(game, "lobby"));
    game.Step(3);
    EXPECT_TRUE(game.Sees("1500"));
}

}  // namespace
}  // namespace vq
