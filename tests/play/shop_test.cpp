/*
 * Drives the wardrobe by clicking widgets against an embedded server, then checks what the screen
 * says, what the horse wears and what the account holds. Choose is the step the tests are built
 * on: it clicks, then alternates server answers with frames, so that the checks after it see a
 * finished exchange. OpenShop comes before the first click on an item. The two restart tests play
 * their purchases in a process of their own and start again here on the same data folder, so
 * nothing held in memory carries over.
 */
#include "engine/content/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/appearance/extra_item.h"
#include "game/economy/appearance/shopfetcher.h"
#include "game/shell/game_manager.h"
#include "game/shell/navigation/navigation_manager.h"
#include "kits/animal/material_switcher.h"
#include "kits/animal/mesh_switcher.h"
#include "support/online_game.h"
#include "support/process.h"
#include "support/shopper.h"

namespace vq {
namespace {

/// Clicks, and plays until the server has answered everything that followed.
void Choose(OnlineGame& game, std::string_view widget) {
    game.Click(widget);
    // One answer can set off the next request, so a single Settle is not enough: each round takes
    // the answers in and then gives the game a frame to act on them.
    for (int i = 0; i < 6; ++i) {
        game.Settle();
        game.Step();
    }
    game.Play(0.4f);
}

// The index of the mesh now shown in the slot. Find's result is dereferenced as it comes, so a
// player must be in the scene and the slot must exist.
int Wears(std::string_view slot) {
    return GameManager::GetPlayer()->GetInChildren<MeshSwitcher>()->Find(slot)->current;
}

void OpenShop(OnlineGame& game) {
    game.Play(0.5f);
    Choose(game, "My horse");
    Choose(game, "Dress up");
}

/// Wing 1 and mane 2 are the dragon's wings and the curly mane.
void BuyAndWear(const Path& folder) {
    SignedInGame game(Transport::Embedded, {.scene = "island", .dataFolder = folder});
    OpenShop(game);
    game.Snap("shop");
    ASSERT_EQ(Wears("Wing"), 0);
    // The price text is also the label of the button that buys, so it serves first as a check and
    // then as the next click.
    const struct {
        const char *item, *name, *price;
    } buys[] = {{"wing_drake", "Dragon Wings", "450 Unlock"}, {"mane_curly", "Curly Mane", "120 Unlock"}};
    for (const auto& [item, name, price] : buys) {
        SCOPED_TRACE(item);
        Choose(game, item);
        EXPECT_TRUE(game.Sees(name) && game.Sees(price));
        game.Snap(std::string("shop_") + item);
        Choose(game, price);
        // Buying does not put the item on. The button turns to "Equip", and that takes a second
        // click.
        EXPECT_TRUE(game.Sees("Equip"));
        Choose(game, "Equip");
    }
    EXPECT_EQ(Shopper(game.Self()).Coins(), 1500 - 450 - 120);
    EXPECT_TRUE(game.Sees("930"));
    // A horn that is chosen but not bought is only tried on: the horse shows 4 until Back returns
    // it to 2, while the two items that were bought and equipped stay.
    Choose(game, "horn_ram");
    EXPECT_EQ(Wears("Horn"), 4);
    Choose(game, "Back");
    EXPECT_EQ(Wears("Horn"), 2);
    EXPECT_EQ(Wears("Wing"), 1);
    EXPECT_EQ(Wears("Mane"), 2);
}

TEST(Shop, ANewPlayerBuysAndWearsWingsAndAManeAndStillDoesAfterARestart) {
    const TemporaryFolder folder;
    // ASSERT, since the second start below has nothing to find if the purchases failed.
    ASSERT_TRUE(InOwnProcess([&] { BuyAndWear(folder.Get()); }));

    SignedInGame game(Transport::Embedded, {.scene = "island", .dataFolder = folder.Get()});
    game.Play(0.5f);
    // Looked at before the shop is opened, so the horse must have been dressed by the start of the
    // scene alone.
    EXPECT_EQ(Wears("Wing"), 1);
    EXPECT_EQ(Wears("Mane"), 2);
    EXPECT_EQ(Shopper(game.Self()).Coins(), 930);
    OpenShop(game);
    Choose(game, "wing_drake");
    EXPECT_TRUE(game.Sees("Equip"));

    // The horse of the wilds is dressed from the same maps.
    Scenes::Load("wilds");
    // The new scene does not stand at once after Load, so the game plays until the name changes.
    // Only then is "Hero" looked up, as it has to be the one in the new scene.
    ASSERT_TRUE(game.PlayUntil([] { return Scenes::CurrentName() == "wilds"; }));
    game.Play(0.5f);
    MeshSwitcher& hero = *FindObject("Hero")->GetInChildren<MeshSwitcher>();
    EXPECT_EQ(hero.Find("Wing")->current, 1);
    EXPECT_EQ(hero.Find("Mane")->current, 2);
}

TEST(Shop, AFreeColourIsKept) {
    SignedInGame game(Transport::Embedded, {.scene = "island"});
    OpenShop(game);
    Choose(game, "Colours");
    // Swatches are picked by what they set, material "Mane" with index 4, and clicked at the
    // centre of their area on screen, because Choose needs a widget's name.
    const std::vector<ExtraItem*> swatches = FindComponents<ExtraItem>();
    const auto rainbow = std::ranges::find_if(
        swatches, [](const ExtraItem* swatch) { return swatch->matname == "Mane" && swatch->matindex == 4; });
    game.ClickAt(RectTransform::Of(**rainbow).ScreenArea().Center());
    game.Play(0.2f);
    // No price is clicked before this: a free colour offers "Equip" straight away.
    Choose(game, "Equip");
    Choose(game, "Back");
    const MaterialSwitcher& coat = *GameManager::GetPlayer()->GetInChildren<MaterialSwitcher>();
    // The choice is held in two places, the material slot on the horse and shopfetcher's Matd
    // under the key 1. Both must say 4 after Back.
    EXPECT_EQ(coat.slots[1].current, 4);
    EXPECT_EQ(shopfetcher::instance->Matd.at(1), 4);
    EXPECT_EQ(Wears("Mane"), 0);  // The colour clears no slot.
}

TEST(Shop, TooFewCoinsLeadToWhereCoinsAreWon) {
    SignedInGame game(Transport::Embedded, {.scene = "island"});
    // Spends 1400 of the 1500 coins past the shop's own windows. The 100 left are too few for the
    // wings at 450.
    ASSERT_TRUE(Shopper(game.Self()).Buy("avatar_ember", 1400, "avatars"));
    OpenShop(game);
    Choose(game, "wing_drake");
    Choose(game, "450 Unlock");
    EXPECT_TRUE(game.Sees("You don't have enough coins! Would you like to add coins now?"));
    game.Snap("shop_no_coins");
    Choose(game, "Yes");
    EXPECT_TRUE(game.Sees("Coins come from the lobby"));
    EXPECT_FALSE(game.Sees("Wardrobe"));
    Choose(game, "Back to the shop");
    EXPECT_TRUE(game.Sees("Wardrobe"));
    // The refused purchase has taken nothing: 1500 - 1400 = 100.
    EXPECT_EQ(Shopper(game.Self()).Coins(), 100);
}

/// A horn, a mask and a coat: each bought, put on with the button that the purchase leaves, and kept.
void BuyAHornAMaskAndACoat(const Path& folder) {
    SignedInGame game(Transport::Embedded, {.scene = "island", .dataFolder = folder});
    OpenShop(game);
    // A null tab stays on the one that is open. The coat comes last because it switches tabs,
    // while the horn and the mask count on the tab the shop opens with.
    const struct {
        const char *tab, *item, *price;
        float scroll;  ///< Wheel notches down the wardrobe.
    } buys[] = {{nullptr, "horn_spiral", "200 Unlock", 0},
                {nullptr, "mask_bridle", "80 Unlock", 6},
                {"Coats", "coat_dapple", "150 Unlock", 0}};
    for (const auto& [tab, item, price, scroll] : buys) {
        SCOPED_TRACE(item);
        if (tab) Choose(game, tab);
        // The wheel turns with the pointer on "Manes", and the list gets half a second to move
        // before the mask is clicked.
        if (scroll > 0) {
            game.WheelOn("Manes", -scroll);
            game.Play(0.5f);
        }
        Choose(game, item);
        Choose(game, price);
        game.Snap(std::string("shop_bought_") + item);
        // Seeing the word is not enough, as a button that takes no clicks could show it too.
        const Button& action = game.Widget("Action").Require<Button>();
        EXPECT_TRUE(game.Sees("Equip") && action.IsInteractable());
        // FindObject may find nothing, so "wait" may be either absent or inactive here.
        EXPECT_FALSE(FindObject("wait") && FindObject("wait")->IsActive());
        Choose(game, "Equip");
    }
    Choose(game, "Back");
    game.Snap("shop_bought_worn");
    // 0 is the spiral horn itself, not an empty slot: without a bought horn the horse shows 2, as
    // BuyAndWear finds.
    EXPECT_EQ(Wears("Horn"), 0);
    EXPECT_EQ(Wears("Mask"), 1);
    EXPECT_EQ(GameManager::GetPlayer()->GetInChildren<MaterialSwitcher>()->slots[0].current, 4);
}

TEST(Shop, AHornAMaskAndACoatBoughtAndPutOnStayOnAfterBackAndARestart) {
    const TemporaryFolder folder;
    ASSERT_TRUE(InOwnProcess([&] { BuyAHornAMaskAndACoat(folder.Get()); }));
    SignedInGame game(Transport::Embedded, {.scene = "island", .dataFolder = folder.Get()});
    game.Play(0.5f);
    EXPECT_EQ(Wears("Horn"), 0);
    EXPECT_EQ(Wears("Mask"), 1);
    EXPECT_EQ(GameManager::GetPlayer()->GetInChildren<MaterialSwitcher>()->slots[0].current, 4);
}

/// The shop's answers that come after the shop has closed, or after the scene has gone.
TEST(Shop, OutlivesItsAnswers) {
    SignedInGame game(Transport::Embedded, {.scene = "island"});
    OpenShop(game);
    Choose(game, "mane_curly");
    // Click, not Choose: the answer must still be on its way when Back closes the shop.
    game.Click("120 Unlock");
    // "wait" keeps the player's hands off meanwhile, but the shop can still be closed for them.
    NavigationManager::Back();
    game.Settle();
    game.Play(0.5f);
    // The late answer still counts as a purchase, yet the mane stays off because "Equip" was never
    // clicked.
    EXPECT_TRUE(Shopper(game.Self()).Count("mane_curly") == 1);
    EXPECT_EQ(Wears("Mane"), 0);

    Choose(game, "Dress up");
    Choose(game, "mane_curly");
    game.Click("Equip");
    Scenes::Load("island");
    game.Settle();
    // The scene loaded is the one already running, so its name cannot tell when the change is
    // done. The pending flag and a player in place tell it instead.
    ASSERT_TRUE(game.PlayUntil([] { return !Scenes::IsLoadPending() && GameManager::GetPlayer(); }, 3));
    game.Play(0.5f);
    // The server has it on, and the new scene read it as it began.
    EXPECT_EQ(Wears("Mane"), 2);
}

}  // namespace
}  // namespace vq
