/*
 * Plays a signed-in player through the lobby: buying in the store, closing windows with Escape,
 * taking offers, logging out, and leaving for other scenes and coming back. Each test builds its
 * own OnlineGame, so balances and stock start afresh and no test depends on another. Input goes in
 * as clicks or keys, the game is then settled and stepped so that the server's answers reach the
 * screen, and the outcome is read from visible text, from the cards, or from the server's side
 * through Shopper.
 */
#include "engine/content/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/ui/ui_view.h"
#include "game/economy/economy_prefabs.h"
#include "game/economy/store/special_offers.h"
#include "game/economy/store/store_item.h"
#include "support/online_game.h"
#include "support/rider.h"
#include "support/shopper.h"

namespace vq {
namespace {

/// Clicks, and plays until the server has answered everything that followed.
void Submit(OnlineGame& game, std::string_view button) {
    game.Click(button);
    // Settling and stepping alternate because an answer handled in a step may send a further
    // request. Four rounds leave room for a short chain of these.
    for (int i = 0; i < 4; ++i) {
        game.Settle();
        game.Step();
    }
}

// The name alone is not enough: when the lobby is loaded from the lobby, the current name already
// matches while the load is still pending.
bool Reaches(Game& game, std::string_view scene, float seconds = 3) {
    return game.PlayUntil([&] { return Scenes::CurrentName() == scene && !Scenes::IsLoadPending(); }, seconds);
}

// Searches again one character after each match, so overlapping matches count too: "aa" is found
// twice in "aaa".
size_t Count(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Returns the first card that shows the item and throws when there is none, which lets a test
// prove that an item is not on offer. Callers look the card up again after a purchase or a change
// of tab instead of keeping the reference.
StoreItem& CardOf(std::string_view item) {
    for (StoreItem* card : FindComponents<StoreItem>()) {
        if (card->Item.ItemID == item) return *card;
    }
    throw std::runtime_error(fmt::format("no card shows {}", item));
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
    game.Snap("island_ride");
    game.Click("Lobby");
    ASSERT_TRUE(Reaches(game, "lobby"));
    game.Step(3);
    EXPECT_TRUE(game.Sees("1500"));
}

TEST(Lobby, AWardrobeItemBoughtInTheStoreIsMarkedOwnedAndNotSoldAgain) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    Submit(game, "Store");
    Submit(game, "Dress Up");
    // Finds the card anew on each call, so a check made after the purchase reads the button as it
    // stands then. The first entry of the pool is the card's first price.
    const auto priceButton = [](std::string_view item) -> Button& {
        return CardOf(item).CurrencyPool.at(0)->Require<Button>();
    };
    EXPECT_TRUE(priceButton("mane_curly").IsInteractable());
    // Every card has price buttons of its own, so the click goes to a point found through the item
    // and not to a name.
    game.ClickAt(RectTransform::Of(priceButton("mane_curly")).ScreenArea().Center());
    game.Settle();
    game.Step(2);
    Submit(game, "OK");
    EXPECT_FALSE(priceButton("mane_curly").IsInteractable());
    EXPECT_EQ(CardOf("mane_curly").Notification->PlainText(), "Owned");
    game.Snap("lobby_store_owned");
    // Opened again, the store still knows.
    Submit(game, "StoreWindow/Close");
    Submit(game, "Store");
    Submit(game, "Dress Up");
    EXPECT_FALSE(priceButton("mane_curly").IsInteractable());
    EXPECT_TRUE(priceButton("mane_braided").IsInteractable());
    // Asks the server's side too, so the mark on the card is backed by exactly one item in the
    // inventory.
    EXPECT_EQ(Shopper(game.Self()).Count("mane_curly"), 1);
    Submit(game, "Outfits");
    // CardOf throws when no card shows the item, so this says that the Outfits tab does not list
    // it.
    EXPECT_THROW(CardOf("avatar_classic"), std::runtime_error);
}

TEST(Lobby, EscapeClosesTheWindowInFrontOnly) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    Submit(game, "Store");
    Submit(game, "Dress Up");
    game.ClickAt(RectTransform::Of(*CardOf("mane_curly").CurrencyPool.at(0)).ScreenArea().Center());
    game.Settle();
    game.Step(2);
    ASSERT_TRUE(game.Sees("Success Purchase"));
    // Two windows are open now, the purchase message over the store. The first press may take only
    // the message, which the mane still being in sight proves.
    game.Press(Key::Escape);
    game.Step(2);
    EXPECT_FALSE(game.Sees("Success Purchase"));
    EXPECT_TRUE(game.Sees("Curly Mane"));
    game.Press(Key::Escape);
    game.Step(2);
    EXPECT_FALSE(game.Sees("Curly Mane"));
    EXPECT_TRUE(game.Sees("PLAY"));
    // With nothing left open, it leaves the lobby as it is.
    game.Press(Key::Escape);
    game.Step(2);
    // The balance is the starting 1500 less the 120 that the mane cost.
    EXPECT_TRUE(game.Sees("PLAY") && game.Sees("1380"));
}

TEST(Lobby, ALimitedItemSellsUntilItsPriceButtonsAreDisabled) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    Submit(game, "Store");
    const Shopper self = game.Self();
    // Here left is what remains after the round's purchase, so three purchases run through 2, 1
    // and 0.
    for (int left = 2; left >= 0; --left) {
        SCOPED_TRACE(left);
        StoreItem& card = CardOf("treat_sugar");
        game.ClickAt(RectTransform::Of(*card.CurrencyPool.at(0)).ScreenArea().Center());
        game.Settle();
        game.Step(2);
        EXPECT_TRUE(game.Sees("Success Purchase"));
        Submit(game, "OK");
        // The line is expected for 2 and 1 but must be gone at 0, where the countdown takes its
        // place.
        EXPECT_EQ(game.Sees(fmt::format("Available today : {}", left)), left > 0);
    }
    EXPECT_EQ(self.Count("treat_sugar"), 3);
    EXPECT_EQ(self.Coins(), 1500 - 3 * 15);
    // The store keeps its own balance in sight, which the screen's, dimmed behind it, is not.
    const std::vector<Text*> balance = game.Widget("StoreWindow/Balance").GetAllInChildren<Text>();
    EXPECT_TRUE(std::ranges::any_of(balance, [](const Text* text) { return text->PlainText() == "1455"; }));
    const StoreItem& card = CardOf("treat_sugar");
    EXPECT_FALSE(card.CurrencyPool.at(0)->Require<Button>().IsInteractable());
    // Counts down to the player's midnight, which the stepped clock puts 12 hours away.
    EXPECT_TRUE(game.Sees("Available in 11:59:5"));
    game.Snap("lobby_sold_out");

    // Leaving the tab and returning must not bring the sold-out item back, and the other card
    // shows that only this item's button is disabled.
    Submit(game, "Dress Up");
    Submit(game, "Market");
    EXPECT_FALSE(CardOf("treat_sugar").CurrencyPool.at(0)->Require<Button>().IsInteractable());
    EXPECT_TRUE(CardOf("pack_smith").CurrencyPool.at(0)->Require<Button>().IsInteractable());
}

TEST(Lobby, TheProfileLeadsToTheEmailForms) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    Submit(game, "ProfileIcon");
    EXPECT_TRUE(game.Sees("More games"));
    game.Click("E-mail login");
    ASSERT_TRUE(Reaches(game, "email"));
    game.Step(3);
    EXPECT_TRUE(game.Sees("Forgot password?") && game.Sees("Register"));
}

TEST(Lobby, LoggingOutLeadsToTheSignInWhichLetsThePlayerBackIn) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    const std::string id = QuobModule::Get<IProfile>().ProfileID();
    Submit(game, "ProfileIcon");
    // Remembers how long the log is, so that only what is written after this point is searched for
    // the sign-in scene.
    const size_t before = game.Logged().size();
    Submit(game, "Log out");
    // Allows ten seconds in place of three, as the way to the island passes through the sign-in
    // scene.
    ASSERT_TRUE(Reaches(game, "island", 10));
    const std::string road = game.Logged().substr(before);
    // The sign-in scene has come and gone by now, so the log is the witness that it was visited,
    // and visited once.
    EXPECT_EQ(Count(road, "scene_name=signin"), 1) << road;
    EXPECT_TRUE(QuobModule::Get<IAuth>().IsLoggedIn());
    // The same ID means that the player is back in the old profile and was not given a new one.
    EXPECT_EQ(QuobModule::Get<IProfile>().ProfileID(), id);

    // Logging out through the module, away from the lobby, must leave the scene as it is.
    QuobModule::Get<IAuth>().Logout();
    game.Settle();
    game.Step(3);
    EXPECT_EQ(Scenes::CurrentName(), "island");
}

TEST(Lobby, OffersCountDownAndGoOnceBoughtOrOver) {
    using namespace std::chrono_literals;
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    // Lists the offers in the order in which their frames are found. Frames without an offer are
    // skipped, and so is the opened offer window, which would otherwise list its offer a second
    // time.
    const auto shown = [] {
        std::vector<std::string> offers;
        for (const SpecialOfferFrame* frame : FindComponents<SpecialOfferFrame>()) {
            if (frame->Offer && !frame->GetComponent<SpecialOfferWindow>()) offers.push_back(frame->Offer->ItemID);
        }
        return offers;
    };
    ASSERT_EQ(shown(), (std::vector<std::string>{"pack_picnic", "pack_welcome"}));
    EXPECT_TRUE(game.Sees("2 Days 23:59:5"));

    // Three days are just more than the 2 days and 23:59:5x left on the countdown, so the welcome
    // offer runs out while the picnic stays.
    game.GetClock().Advance(3 * 24h);
    game.Step(2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"pack_picnic"}));

    game.Click("OfferFrame");
    game.Step();
    EXPECT_TRUE(game.Sees("Picnic Basket") && game.Sees("-50%"));
    game.Snap("lobby_offer");
    Submit(game, "OfferWindow/Prices/StorePrice");
    EXPECT_TRUE(game.Sees("Success Purchase"));
    EXPECT_FALSE(game.Sees("Picnic Basket"));
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(Shopper(game.Self()).Count("treat_cake"), 4);  // Slices.
}

/// Windows whose answers come after they have been closed, or after their scene has gone.
TEST(Lobby, WindowsOutliveTheirAnswers) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    const StorePrefabs& prefabs = QuobScriptable::Get<StorePrefabs>();
    // The two ways to end a case: hide the window while its scene stays, or load the lobby over
    // itself so that the whole scene is replaced.
    const auto close = [](SceneObject& window) { window.SetActive(false); };
    const auto leave = [](SceneObject&) { Scenes::Load("lobby"); };
    const struct {
        const char* name;
        std::function<SceneObject&()> ask;
        std::function<void(SceneObject&)> end;
    } cases[] = {
        {"store list, closed", [&]() -> SceneObject& { return UIView::ShowWindow(prefabs.StoreWindows); }, close},
        {"store list, left", [&]() -> SceneObject& { return UIView::ShowWindow(prefabs.StoreWindows); }, leave},
        {"store purchase, closed",
         [&]() -> SceneObject& {
             // The list has to be answered first, or there would be no card to click. The purchase
             // is deliberately left unsettled, so its answer is still to come when the window
             // closes.
             SceneObject& window = UIView::ShowWindow(prefabs.StoreWindows);
             game.Settle();
             game.Step(2);
             game.ClickAt(RectTransform::Of(*CardOf("treat_apple").CurrencyPool.at(0)).ScreenArea().Center());
             return window;
         },
         close},
        {"offer purchase, left",
         [&]() -> SceneObject& {
             game.Click("OfferFrame");
             auto& offer = *FindComponent<SpecialOfferWindow>();
             game.ClickAt(RectTransform::Of(*offer.CurrencyPool.at(0)).ScreenArea().Center());
             return offer.Object();
         },
         leave},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& window = c.ask();
        // Ends the window before Settle lets the answers in, which is the order under test. The
        // window must not be used after this, as leave may have taken it away with its scene.
        c.end(window);
        game.Settle();
        // There is nothing to compare here: the case passes if the late answers do no harm and the
        // lobby is still there, or has loaded again.
        ASSERT_TRUE(Reaches(game, "lobby"));
        game.Step(3);
    }
}

}  // namespace
}  // namespace vq
