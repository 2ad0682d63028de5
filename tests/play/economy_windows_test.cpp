/*
 * Drives the lobby's inventory, forge, chest and wheel windows with clicks and drags in a
 * signed-in game, and compares what they show with what the server holds. The fixtures open a
 * window in their constructors; a test then presses widgets by their text or name and reads the
 * server's side through a `Shopper`. `ExpectCachesAgree` closes many of the tests by matching the
 * client's caches with the server. Changes made past a window, such as a gift or a purchase, need
 * the window closed and opened again, or the currency module told, before the screen can be
 * expected to follow. The wheel tests share `SpinAndCheck`, which needs the wheel's window open
 * and its spin button ready.
 */
#include <gmock/gmock.h>

#include "game/backend/core/config/icons_data.h"
#include "game/backend/ui/ui_view.h"
#include "game/backend/ui/widgets/simple_icon.h"
#include "game/economy/crafting/crafting_window.h"
#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/economy_prefabs.h"
#include "game/economy/inventory/inventory_item_info.h"
#include "game/economy/inventory/inventory_slot.h"
#include "game/economy/inventory/inventory_window.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/quob_items_module.h"
#include "game/economy/lootboxes/lootbox_window.h"
#include "game/economy/roulette/roulette_window.h"
#include "protocol/accounts/profile_data.h"
#include "support/online_game.h"
#include "support/shopper.h"
#include "support/unreliable_transport.h"

namespace vq {
namespace {

/// Plays from the lobby, whose panel opens every window.
GameSetup InLobby() {
    return {.scene = "lobby"};
}

// Runs three frames before pressing the button, also when a test closes a window and opens it
// again.
void Open(OnlineGame& game, std::string_view button) {
    game.Step(3);
    game.Submit(fmt::format("Icons/{}", button));
}

/// After the next fetch of the inventory the caches hold what the server says: every instance as it is there, and
/// every balance.
void ExpectCachesAgree(OnlineGame& game) {
    // Just the inventory is requested here. A balance that a window changed is compared as the
    // currency cache has it once that request is done.
    game.Await<QuobGetInventoryResult>([](auto done) { QuobModule::Get<IQuobInventory>().GetInventory(done); });
    using Seen = std::tuple<std::string, bool, std::optional<int>, int>;
    // Keyed by instance, not by item, so two instances of one item are compared apart, and an
    // instance that only one side knows fails the comparison. Uses stay optional: an item without
    // a count differs from one with zero uses.
    std::map<std::string, Seen> server, cache;
    const Shopper self = game.Self();
    for (const ItemInstance& item : self.Items()) {
        server[item.ItemInstanceId] = {item.ItemId, item.Flag(ItemDataKeys::InventoryEquippedKey), item.RemainingUses,
                                       item.UpgradeIndex()};
    }
    for (const auto& [id, item] : QuobModule::Get<IQuobInventory>().InventoryCache())
        cache[id] = {item->ItemID, item->Equipped, item->Count, item->UpgradeIndex};
    EXPECT_EQ(cache, server);
    // The code is streamed into the failure message, as both currencies share this line.
    for (const char* code : {"GD", "ST"})
        EXPECT_EQ(QuobModule::Get<ICurrency>().GetFromCache(code).Value, self.Currency(code).Value) << code;
}

/// The items that a grid of slots shows, in its order.
std::vector<std::string> Shown(SceneObject& grid) {
    std::vector<std::string> items;
    // Slots under the grid must hold an item by now, since `Item()` is dereferenced at once.
    for (const InventorySlot* slot : grid.GetAllInChildren<InventorySlot>()) items.push_back(slot->Item()->ItemID);
    return items;
}

// Gives each test its own game with the inventory already open. Members are built before the
// constructor's body runs, so `game` is ready for `Open` although it is declared last.
class InventoryWindow : public testing::Test {
protected:
    InventoryWindow() { Open(game, "Inventory"); }

    SceneObject& Grid(std::string_view name) { return game.Widget(fmt::format("InventoryWindow/{}", name)); }
    // Reads the window's grid and not the server, so tests check the server's equipped flag
    // separately.
    bool Worn(std::string_view item) { return std::ranges::count(Shown(Grid("Worn")), item) > 0; }
    bool InGrid(std::string_view item) { return std::ranges::count(Shown(Grid("Items")), item) > 0; }

    SignedInGame game{Transport::Embedded, InLobby()};
};

TEST_F(InventoryWindow, PutsOnAndTakesOffWithTheServer) {
    game.Snap("inventory_all");
    game.Submit("Gear");
    // Compares the whole grid, so the Gear filter must also have hidden everything else.
    EXPECT_EQ(Shown(Grid("Items")), std::vector<std::string>{"gear_horseshoes"});
    game.Submit("Lucky Horseshoes");
    game.Snap("inventory_item");
    EXPECT_TRUE(game.Sees("Next upgrade level - 1") && game.Sees("Defence"));
    game.Submit("Put on");
    // One `Shopper` serves the whole test: its queries ask again at each call, which is why the
    // same object later sees the item taken off.
    const Shopper self = game.Self();
    EXPECT_TRUE(self.InstancesOf("gear_horseshoes").at(0).Flag(ItemDataKeys::InventoryEquippedKey));
    EXPECT_TRUE(Worn("gear_horseshoes"));
    EXPECT_FALSE(InGrid("gear_horseshoes"));
    EXPECT_FALSE(game.Sees("Put on"));
    ExpectCachesAgree(game);
    game.Snap("inventory_worn");

    // The item is now pressed in the worn grid, and its details offer the opposite action.
    game.Submit("Lucky Horseshoes");
    game.Submit("Take off");
    EXPECT_FALSE(self.InstancesOf("gear_horseshoes").at(0).Flag(ItemDataKeys::InventoryEquippedKey));
    EXPECT_FALSE(Worn("gear_horseshoes"));
    EXPECT_TRUE(InGrid("gear_horseshoes"));
    ExpectCachesAgree(game);
}

TEST_F(InventoryWindow, PutsOnWhatTheHorseWears) {
    const Shopper self = game.Self();
    // The purchase goes past the open window, so the window is closed and opened again to list the
    // horn.
    ASSERT_TRUE(self.Buy("horn_crystal", 350, "items"));
    game.Submit("InventoryWindow/Close");
    Open(game, "Inventory");
    game.Submit("Crystal Horn");
    EXPECT_TRUE(game.Sees("Put on") && game.Sees("Throw out"));
    game.Submit("Put on");
    const auto look = self.Call(ServerFunctions::GetProfilesDataMethod, FunctionKeysRequest{{}, {"mesh"}});
    // Fatal, because `begin()` is dereferenced next and must not be the end of an empty map.
    ASSERT_FALSE(look->Data.empty());
    // Only the first three characters are compared; what follows them may vary.
    EXPECT_EQ(look->Data.begin()->second.Value.substr(0, 3), "2:1");
    // Wearing the horn neither uses it up nor adds a second one.
    EXPECT_EQ(self.Count("horn_crystal"), 1);
}

TEST_F(InventoryWindow, UsesATreatUntilItIsGone) {
    game.Submit("Treats");
    const Shopper self = game.Self();
    const int apples = self.Count("treat_apple");
    ASSERT_GT(apples, 0);
    // `left` is already lowered when the body runs, so it is the count expected after this use:
    // with 3 apples the rounds see 2, 1 and 0.
    for (int left = apples; left-- > 0;) {
        game.Submit("Crunchy Apple");
        EXPECT_TRUE(game.Sees("Uses left"));
        game.Submit("Use");
        EXPECT_EQ(self.Count("treat_apple"), left);
        // The slot must stay while uses remain and go with the last one: at `left` 1 both sides
        // are true, at 0 both are false.
        EXPECT_EQ(std::ranges::count(Shown(Grid("Items")), "treat_apple") > 0, left > 0);
    }
    EXPECT_FALSE(game.Sees("Crunchy Apple"));
    ExpectCachesAgree(game);
}

TEST_F(InventoryWindow, UpgradesAndThrowsOut) {
    game.Submit("Gear");
    game.Submit("Lucky Horseshoes");
    const Shopper self = game.Self();
    // Read before the upgrade, as the price is checked as a difference.
    const int coins = self.Coins();
    game.Submit("Upgrade");
    EXPECT_EQ(self.InstancesOf("gear_horseshoes").at(0).UpgradeIndex(), 1);
    EXPECT_EQ(self.Coins(), coins - 50);
    // The text names the level after the current one: with index 1 it says 2.
    EXPECT_TRUE(game.Sees("Next upgrade level - 2"));
    game.Snap("inventory_upgraded");
    ExpectCachesAgree(game);

    // The details are still open after the upgrade, so the item need not be chosen again.
    game.Submit("Throw out");
    EXPECT_TRUE(self.InstancesOf("gear_horseshoes").empty());
    EXPECT_FALSE(InGrid("gear_horseshoes"));
    ExpectCachesAgree(game);
}

TEST_F(InventoryWindow, ARecipeTellsWhatItMakesAndTakes) {
    game.Submit("Recipes");
    game.Submit("Amulet Recipe");
    EXPECT_TRUE(game.Sees("Makes") && game.Sees("Moon Amulet") && game.Sees("It takes"));
    // One check for three texts: any of them on the screen makes the expression true and fails it.
    EXPECT_FALSE(game.Sees("Put on") || game.Sees("Upgrade") || game.Sees("Uses left"));
    game.Snap("inventory_recipe");
}

TEST_F(InventoryWindow, AnItemWithoutReadableDataShowsNone) {
    // Covers a record with no data and one with valid JSON whose only key is `Label`; both must
    // leave the custom data block hidden.
    for (const std::string& data : {std::string(), std::string(R"({"Label": "plain"})")}) {
        CatalogItem record{.ItemId = "treat_apple", .DisplayName = "Odd Apple", .CustomData = data};
        // Built by hand, with an empty recipe and no upgrade levels, and drawn straight into the
        // view, so the result doesn't hang on what the server's catalog holds.
        auto item = std::make_shared<QuobInventoryItem>(
            ItemInstance{.ItemId = "treat_apple", .ItemInstanceId = "x", .DisplayName = "Odd Apple"},
            std::make_shared<QuobItem>(record, Shared<QuobItemRecipe>(), Shared<UpgradeLevels>()));
        auto& info = UIView::Show<InventoryItemInfo>(QuobScriptable::Get<InventoryPrefabs>().ItemInfo);
        info.Draw(item);
        game.Step();
        EXPECT_TRUE(game.Sees("Odd Apple"));
        EXPECT_FALSE(info.CustomData->Object().IsActiveSelf());
    }
}

// Opens the forge in a game of its own for each test. Recipes get onto the anvil by `DragOnto`,
// and the tests read the result from the window itself through `Forge` and `CanCraft`.
class ForgeWindow : public testing::Test {
protected:
    ForgeWindow() { Open(game, "Forge"); }

    /// Drags and lets the server answer.
    void DragOnto(std::string_view what, std::string_view where) {
        game.Drag(game.PointOn(what), game.PointOn(where));
        // The drop may ask the server something, so its answers are let in first and two more
        // frames then draw them.
        game.Settle();
        game.Step(2);
    }

    // The named widget lies inside the slot, so this climbs to the slot itself, whose parent and
    // sibling index tell where it sits.
    SceneObject& Slot(std::string_view name) { return game.Widget(name).GetInParents<InventorySlot>()->Object(); }
    CraftingWindow& Forge() { return game.Widget("ForgeWindow").Require<CraftingWindow>(); }
    bool CanCraft() { return Forge().CraftButton->IsInteractable(); }

    SignedInGame game{Transport::Embedded, InLobby()};
};

TEST_F(ForgeWindow, CraftsADroppedRecipe) {
    EXPECT_TRUE(game.Sees("Drag a recipe here"));
    EXPECT_FALSE(CanCraft());
    game.Snap("forge_empty");
    DragOnto("Amulet Recipe", "Anvil");
    // Fatal, since the rest of the test makes sense only with a recipe on the anvil.
    ASSERT_NE(Forge().DroppedSlot(), nullptr);
    EXPECT_TRUE(game.Sees("Moon Amulet") && game.Sees("Made by you, from feathers and moonlight."));
    EXPECT_FALSE(game.Sees("Drag a recipe here"));
    EXPECT_TRUE(CanCraft());
    game.Snap("forge_recipe");

    const Shopper self = game.Self();
    const int coins = self.Coins();
    game.Submit("Craft");
    EXPECT_TRUE(game.Sees("You are successfully craft item"));
    game.Snap("forge_crafted");
    game.Submit("OK");
    // A craft takes the recipe, both materials and 25 coins, and gives one amulet. After it the
    // forge must look as it did before the drop: hint shown, button disabled.
    EXPECT_EQ(self.Count("gear_amulet"), 1);
    EXPECT_EQ(self.Count("recipe_amulet"), 0);
    EXPECT_EQ(self.Count("craft_crystal"), 0);
    EXPECT_EQ(self.Count("craft_feather"), 0);
    EXPECT_EQ(self.Coins(), coins - 25);
    EXPECT_FALSE(game.Sees("Amulet Recipe"));
    EXPECT_TRUE(game.Sees("Drag a recipe here"));
    EXPECT_FALSE(CanCraft());
    ExpectCachesAgree(game);
}

TEST_F(ForgeWindow, ARecipeForSeveralCraftsStaysWithOneUseLess) {
    // The sugar is given along with the recipe so that the craft can go through; the test below
    // leaves it out to get a recipe that lacks something.
    Give(game.Service(), game.Self(), {"recipe_cake", "treat_sugar"});
    game.Submit("ForgeWindow/Close");
    Open(game, "Forge");
    DragOnto("Cake Recipe", "Anvil");
    game.Submit("Craft");
    game.Submit("OK");
    const Shopper self = game.Self();
    EXPECT_EQ(self.Count("treat_cake"), 4);
    // Two uses are left after one craft, so the slot goes back to the list, and its counter must
    // give the server's number.
    EXPECT_EQ(self.Count("recipe_cake"), 2);
    EXPECT_EQ(Slot("Cake Recipe").Parent()->name, "Content");
    EXPECT_EQ(Slot("Cake Recipe").Require<InventorySlot>().Counter->GetText(), "2");
    ExpectCachesAgree(game);
}

TEST_F(ForgeWindow, ARecipeThatLacksSomethingCannotBeCraftedAndGoesBackWhenDraggedAway) {
    Give(game.Service(), game.Self(), {"recipe_cake"});
    game.Submit("ForgeWindow/Close");
    Open(game, "Forge");
    // Read before the drag, because the slot leaves the list while it lies on the anvil and must
    // come back to this same index.
    const int cakePlace = Slot("Cake Recipe").SiblingIndex();
    DragOnto("Cake Recipe", "Anvil");
    EXPECT_TRUE(game.Sees("Rainbow Cake"));
    EXPECT_FALSE(CanCraft());
    game.Snap("forge_lacking");

    // A second recipe sends the first back to its place.
    DragOnto("Amulet Recipe", "Anvil");
    EXPECT_EQ(Forge().DroppedSlot()->Item()->ItemID, "recipe_amulet");
    EXPECT_EQ(Slot("Cake Recipe").Parent()->name, "Content");
    EXPECT_EQ(Slot("Cake Recipe").SiblingIndex(), cakePlace);
    EXPECT_TRUE(CanCraft());

    // Dragging it away empties the forge at once, and dropping it anywhere else puts it back.
    const Vec2 from = game.PointOn("Amulet Recipe");
    // Sent one by one instead of through `Drag`, so that the forge can be looked at between the
    // first move and the release.
    game.Point(PointerEvent::Kind::Down, from);
    game.Point(PointerEvent::Kind::Move, from + Vec2(-30, 0));
    game.Step(2);
    game.Snap("forge_dragging");
    EXPECT_EQ(Forge().DroppedSlot(), nullptr);
    EXPECT_TRUE(game.Sees("Drag a recipe here"));
    // The last move and the release share one point, away from the anvil, so this ends as a drop
    // elsewhere.
    game.Point(PointerEvent::Kind::Move, from + Vec2(-200, 300));
    game.Point(PointerEvent::Kind::Up, from + Vec2(-200, 300));
    game.Step(2);
    EXPECT_EQ(Slot("Amulet Recipe").Parent()->name, "Content");
    EXPECT_FALSE(CanCraft());
}

TEST(ChestsWindowOnASlowLine, AListThatComesAfterTheWindowClosedWaitsForTheNextOpening) {
    SignedInGame game{Transport::Embedded, InLobby()};
    // The game has signed in and drawn the lobby before the line is wrapped, so the delays touch
    // only what comes later.
    game.Step(3);
    CloudClient::Current().Interpose([](std::unique_ptr<CloudTransport> line) {
        return std::make_unique<UnreliableTransport>(std::move(line),
                                                     UnreliableTransport::Settings{.lateShare = 1, .failedShare = 0});
    });
    game.Click("Icons/Chests");
    game.Click("LootBoxWindow/Close");
    // The window is closed again right after opening, and this stretch gives the late list time to
    // arrive with no window open to show it.
    game.Play(2.5f);
    game.Click("Icons/Chests");
    game.Play(2.5f);
    EXPECT_FALSE(game.Widget("LootBoxWindow/Boxes").GetAllInChildren<LootBoxSlot>().empty());
}

// Finds the badge in the lobby before the chests window opens and keeps it, so a test can follow
// the badge and the window together.
class ChestsWindow : public testing::Test {
protected:
    ChestsWindow() {
        game.Step(3);
        badge = game.Widget("Icons/Chests").GetInChildren<LootBoxBadge>();
        Open(game, "Chests");
    }

    LootBoxWindow& Chests() { return game.Widget("LootBoxWindow").Require<LootBoxWindow>(); }
    // A hidden badge counts as zero, and its text is then not parsed, as `stoi` throws on text
    // without a number.
    int Badge() const { return badge->Back->IsActiveSelf() ? std::stoi(badge->Count->GetText()) : 0; }
    // Asks the server for the three kinds of box by name. A box of a further kind has to be added
    // to this list, or the window's slots would outnumber the sum.
    int Boxes(const Shopper& self) {
        int count = 0;
        for (const char* box : {"box_wooden", "box_silver", "box_golden"}) count += self.Count(box);
        return count;
    }

    SignedInGame game{Transport::Embedded, InLobby()};
    Ref<LootBoxBadge> badge;
};

TEST_F(ChestsWindow, OpensABoxOnceItsTimeIsUp) {
    const Shopper self = game.Self();
    const int boxes = Boxes(self);
    EXPECT_EQ(Badge(), boxes);
    const auto slots = game.Widget("LootBoxWindow/Boxes").GetAllInChildren<LootBoxSlot>();
    ASSERT_EQ(int(slots.size()), boxes);
    // Opening the window selects the first box by itself; the pointers are compared, so it must be
    // that very instance.
    EXPECT_EQ(Chests().SelectedBox(), slots.front()->Box());

    game.Submit("Silver Chest");
    EXPECT_EQ(Chests().SelectedBox()->ItemID, "box_silver");
    EXPECT_TRUE(game.Sees("Unlock now") && !game.Sees("Open"));
    // The last digit is left out so that running seconds don't matter: a lock of five minutes
    // shows 4 minutes and 50 to 59 seconds during its first ten seconds.
    EXPECT_TRUE(game.Sees("00:00:04:5"));
    game.Snap("chests_locked");

    // The lock goes by itself; the buttons follow at the next choice.
    game.GetClock().Advance(std::chrono::seconds(300));
    game.Step(2);
    // This prefix fits any countdown under ten minutes, so it proves the timer gone and not merely
    // changed.
    EXPECT_FALSE(game.Sees("00:00:0"));
    game.Submit("Wooden Chest");
    game.Submit("Silver Chest");
    EXPECT_TRUE(game.Sees("Open") && !game.Sees("Unlock now"));

    // Taken before the box is opened, as the prizes are worked out from the difference.
    const std::vector<ItemInstance> before = self.Items();
    game.Submit("Open");
    EXPECT_TRUE(self.InstancesOf("box_silver").empty());
    EXPECT_EQ(Boxes(self), boxes - 1);
    EXPECT_TRUE(game.Sees("You found"));
    // What the window shows is what the server granted, an icon each: new instances, or more of what was stacked.
    std::map<std::string, int> usesBefore;
    for (const ItemInstance& item : before) usesBefore[item.ItemInstanceId] = item.RemainingUses.value_or(1);
    std::multiset<std::string> granted, shown;
    // A grown stack counts once, like a new instance: 3 uses that become 5 add one entry, matching
    // the single icon. An item without uses counts as 1 on both sides and adds nothing if it was
    // there before. The opened box is gone by now and doesn't appear.
    for (const ItemInstance& item : self.Items()) {
        const auto found = usesBefore.find(item.ItemInstanceId);
        if (found == usesBefore.end() || item.RemainingUses.value_or(1) > found->second) granted.insert(item.ItemId);
    }
    const auto& icons = QuobScriptable::Get<ItemsIcons>();
    for (const SimpleIcon* icon : game.Widget("LootBoxResult/Items").GetAllInChildren<SimpleIcon>()) {
        // The icon carries no item ID, so the ID is found by its sprite. This needs a sprite of
        // its own for each prize, since every row with the same sprite would be added.
        for (const IconData& row : icons.AllSprites) {
            if (row.Sprite == icon->Icon->GetSprite()) shown.insert(row.ID);
        }
    }
    EXPECT_EQ(shown, granted);
    EXPECT_FALSE(granted.empty());
    game.Snap("chests_opened");
    game.Submit("OK");
    EXPECT_EQ(Badge(), boxes - 1);
    EXPECT_EQ(int(game.Widget("LootBoxWindow/Boxes").GetAllInChildren<LootBoxSlot>().size()), boxes - 1);
    ExpectCachesAgree(game);
}

/// Leaves the player with `left` stardust.
void LeaveStardust(OnlineGame& game, int left) {
    const Shopper self = game.Self();
    // The sign picks the call: from 10 to 1 gives -9, and the player's own session subtracts 9;
    // from 0 to 5 gives 5, which an operator adds to the player by ID. At zero nothing is sent.
    const int change = left - self.Currency("ST").Value;
    if (change < 0) {
        // A fatal assertion ends only this function, not the test that called it, and gtest allows
        // it only because the function returns void.
        ASSERT_TRUE(self.Call(ServerFunctions::SubtractProfileCurrencyMethod,
                              FunctionChangeCurrencyRequest{{}, "ST", -change}));
    } else if (change > 0) {
        ASSERT_TRUE(game.NewOperator().Call(ServerFunctions::AddProfileCurrencyMethod,
                                            FunctionChangeCurrencyRequest{{self.id}, "ST", change}));
    }
    // The calls above went past the client's currency module, so it is prompted here and given a
    // moment to catch up.
    QuobModule::Get<ICurrency>().ChangeRequest("ST");
    game.Play(0.2f);
}

TEST_F(ChestsWindow, LiftsALockEarlyForAStardustATenMinutes) {
    // With a balance of zero the unlock must be refused, and the box must stay without its unlock
    // flag.
    LeaveStardust(game, 0);
    game.Submit("Silver Chest");
    // The price rounds up: five minutes are half of ten and still cost a whole stardust.
    EXPECT_EQ(game.Widget("Unlock/Price").Require<Text>().PlainText(), "1") << "five minutes are left";
    game.Submit("Unlock now");
    EXPECT_TRUE(game.Sees("Error") && game.Sees("enough")) << "refused, with its popup";
    EXPECT_FALSE(Shopper(game.Self()).InstancesOf("box_silver").at(0).Flag(ItemDataKeys::TimerUnlockKey));
    game.Submit("OK");

    LeaveStardust(game, 1);
    game.Submit("Unlock now");
    // Here the buttons change without another choice of box, unlike when a lock runs out by
    // itself.
    EXPECT_TRUE(game.Sees("Open") && !game.Sees("00:00:0"));
    EXPECT_TRUE(Shopper(game.Self()).InstancesOf("box_silver").at(0).Flag(ItemDataKeys::TimerUnlockKey));
    EXPECT_EQ(Shopper(game.Self()).Currency("ST").Value, 0);
    game.Submit("Open");
    EXPECT_TRUE(Shopper(game.Self()).InstancesOf("box_silver").empty());
    game.Submit("OK");
    ExpectCachesAgree(game);
    EXPECT_THAT(LedgerFaults(game.Service()), testing::IsEmpty());
}

// The wheel's window and its strip must exist, as the result of the search is dereferenced.
SceneObject& Strip(OnlineGame& game) {
    return *game.Widget("RouletteWindow").FindDescendant("Strip");
}

/// Spins the wheel with a click, lets it stop, and checks that the lit slot is the prize that the server drew and gave.
void SpinAndCheck(OnlineGame& game) {
    const Shopper self = game.Self();
    const std::vector<ItemInstance> before = self.Items();
    game.Submit("Spin");
    auto& wheel = game.Widget("RouletteWindow").Require<RouletteWindow>();
    EXPECT_TRUE(wheel.PrizeHint->IsActive());
    EXPECT_TRUE(wheel.IsAnimationNow());
    // Both buttons must be disabled; either one left usable fails the check.
    EXPECT_FALSE(wheel.SpinButton->IsInteractable() || wheel.CloseButton->IsInteractable());
    // Time is counted in frames of fixed length, so the bounds of 2 and 8 below don't depend on
    // how fast the machine runs the test.
    const int start = Time::Frame();
    ASSERT_TRUE(game.PlayUntil([&] { return !wheel.IsAnimationNow(); }, 20));
    // Long enough to watch, short enough to want another go.
    EXPECT_GT((Time::Frame() - start) * App::kFixedFrame, 2);
    EXPECT_LT((Time::Frame() - start) * App::kFixedFrame, 8);
    EXPECT_TRUE(wheel.SpinButton->IsInteractable() && wheel.CloseButton->IsInteractable());

    const std::string log = game.Logged();
    // Searches from the end, because earlier spins of the same test have left their own lines in
    // the log.
    const size_t said = log.rfind("dropped item ");
    ASSERT_NE(said, std::string::npos);
    // The searched text is 13 characters long. Found at 100 with the line ending at 124, it gives
    // 11 characters from 113 on, enough for `treat_apple`.
    const std::string drawn = log.substr(said + 13, log.find('\n', said) - said - 13);
    std::vector<const RouletteSlot*> lit;
    for (const RouletteSlot* slot : Strip(game).GetAllInChildren<RouletteSlot>()) {
        if (slot->IsActive()) lit.push_back(slot);
    }
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_EQ(lit[0]->ID(), drawn);
    // The lit slot is in sight, and the prize's name is under the strip.
    const Rect strip = RectTransform::Of(Strip(game)).ScreenArea();
    EXPECT_TRUE(strip.Contains(RectTransform::Of(*lit[0]).ScreenArea().Center()));
    EXPECT_EQ(wheel.PrizeTitle->PlainText(), lit[0]->Position().DisplayName);
    EXPECT_FALSE(wheel.PrizeHint->IsActive());
    const int gained = self.Count(drawn) - int(std::ranges::count(before, drawn, &ItemInstance::ItemId));
    // Prizes that the items cache doesn't know, such as a purse of coins, are not expected in the
    // inventory.
    if (QuobModule::Get<IQuobItems>().GetFromCache(drawn)) {
        EXPECT_GE(gained, 1) << drawn;
    }
}

TEST_F(ChestsWindow, AnIconThatShowedCoinsShowsAnItemWithoutTheirAmount) {
    // One view draws three results in a row, so whatever an earlier one leaves behind would show
    // in the next.
    auto& result = UIView::Show<LootBoxResult>(QuobScriptable::Get<LootboxPrefabs>().LootBoxResult);
    // An amount that no clock on the screen can show.
    result.Display(QuobOpenLootboxResult{{}, {{}, {{"GD", 777}}}});
    game.Step();
    EXPECT_TRUE(game.Sees("777") && !game.Sees("It was empty"));
    GrantRewardResult reward{.OriginReward = RewardObject{.BundledItems = {"craft_iron"}}};
    result.Display(reward);
    game.Step();
    EXPECT_FALSE(game.Sees("777"));
    // A reward with nothing in it must bring up the text for an empty box.
    result.Display(GrantRewardResult());
    game.Step();
    EXPECT_TRUE(game.Sees("It was empty this time."));
}

// The parameter is the number of prizes on the wheel.
class WheelWindow : public testing::TestWithParam<int> {};

/// The title's wheel, of eight prizes, some of them coins.
TEST(Wheel, SpinsToWhatTheServerDrawsAndGives) {
    SignedInGame game(Transport::Embedded, InLobby());
    LeaveStardust(game, 10);
    Open(game, "Wheel");
    game.Snap("wheel_ready");
    // Closing is refused while the strip runs.
    game.Submit("Spin");
    game.Submit("RouletteWindow/Close");
    EXPECT_TRUE(game.Widget("RouletteWindow").IsActiveSelf());
    game.Snap("wheel_running");
    // The spin above must end before `SpinAndCheck` runs, which presses the button at once and
    // expects a new run to start.
    ASSERT_TRUE(game.PlayUntil(
        [&] { return game.Widget("RouletteWindow").Require<RouletteWindow>().SpinButton->IsInteractable(); }, 20));
    for (int spin = 0; spin < 3; ++spin) SpinAndCheck(game);
    game.Snap("wheel_stopped");
    ExpectCachesAgree(game);
    game.Submit("RouletteWindow/Close");
    // A closed window still exists and is only inactive, so its instance can be looked up by its
    // prefab.
    EXPECT_FALSE(UIView::GetInstance(QuobScriptable::Get<RoulettePrefabs>().RouletteWindow)->IsActiveSelf());
}

TEST(Wheel, ASpinCostsAStardustAndWithoutOneTheWheelWaits) {
    // A wheel of coins only, so that no spin wins stardust.
    RouletteTable table{.Positions = {{"coins_purse", "25 Coins", 1, {.BundledVirtualCurrencies = {{"GD", 25}}}}},
                        .SpinPrice = {"ST", 1}};
    SignedInGame game(Transport::Http, InLobby(), [&](server::Features& title) { title.Provide(table); });
    LeaveStardust(game, 5);
    Open(game, "Wheel");
    auto& wheel = game.Widget("RouletteWindow").Require<RouletteWindow>();
    EXPECT_EQ(game.Widget("Spin/Price").Require<Text>().PlainText(), "1");
    const Shopper self = game.Self();
    const int coins = self.Coins();
    // Five stardust pay for five spins at 1 each, which leaves none and brings 5 * 25 = 125 coins.
    for (int spin = 0; spin < 5; ++spin) {
        game.Submit("Spin");
        ASSERT_TRUE(game.PlayUntil([&] { return wheel.SpinButton->IsInteractable(); }, 20));
    }
    EXPECT_EQ(self.Currency("ST").Value, 0);
    EXPECT_EQ(self.Coins(), coins + 5 * 25);

    // The sixth spin has nothing to pay with: the coins must stay at 125 above the start.
    game.Submit("Spin");
    game.Play(1);
    EXPECT_FALSE(game.Sees("Error") || game.Sees("enough")) << "a spin that is refused shows no popup";
    EXPECT_TRUE(wheel.SpinButton->IsInteractable()) << "the wheel waits for the next try";
    EXPECT_EQ(self.Coins(), coins + 5 * 25);
    ExpectCachesAgree(game);
    EXPECT_THAT(LedgerFaults(game.Service()), testing::IsEmpty());
}

TEST_P(WheelWindow, LightsTheDrawnPrizeWhateverTheNumberOfPrizes) {
    // Each prize is an item of its own, so the lit one and the one given can be told apart.
    static const std::vector<std::string> kItems = {
        "treat_apple",    "treat_carrots",   "treat_sugar",  "treat_cake",   "craft_iron",     "craft_feather",
        "craft_crystal",  "gear_horseshoes", "gear_amulet",  "gear_clover",  "recipe_amulet",  "recipe_horseshoes",
        "recipe_cake",    "mane_silky",      "mane_curly",   "mane_upright", "mane_braided",   "mane_flame",
        "horn_spiral",    "horn_crystal",    "horn_antlers", "horn_ram",     "wing_feathered", "wing_drake",
        "wing_butterfly", "wing_phoenix",    "armor_saddle", "armor_knight", "armor_royal",    "mask_bridle",
        "mask_knight",    "mask_carnival",   "magic_stars",  "magic_frost"};
    RouletteTable table;
    // The third field runs 1, 2, 3, 1 and so on, so that larger tables don't give all their prizes
    // the same number.
    for (int i = 0; i < GetParam(); ++i)
        table.Positions.push_back({kItems[i], kItems[i], 1 + i % 3, {.BundledItems = {kItems[i]}}});
    SignedInGame game(Transport::Http, InLobby(), [&](server::Features& title) { title.Provide(table); });
    Open(game, "Wheel");
    for (int spin = 0; spin < 3; ++spin) SpinAndCheck(game);
}

// The sizes lie below, at and above 30, the least size used in the pool test. 34 is also the
// length of `kItems`, so a larger value needs more items there.
INSTANTIATE_TEST_SUITE_P(, WheelWindow, testing::Values(1, 3, 8, 15, 30, 34));

TEST(Wheel, AnEmptyWheelCannotBeSpun) {
    SignedInGame game(Transport::Http, InLobby(), [](server::Features& title) { title.Provide(RouletteTable()); });
    Open(game, "Wheel");
    EXPECT_TRUE(game.Sees("No prizes today"));
    EXPECT_FALSE(game.Widget("RouletteWindow").Require<RouletteWindow>().SpinButton->IsInteractable());
}

TEST(Wheel, APoolHoldsWholeTablesUpToItsLeastSize) {
    // Below 30 the pool holds one table more than it takes to reach 30: 8 positions need four
    // tables for 32, and a fifth makes 40; 15 need two, and a third makes 45. From 30 on a single
    // table is enough, and an empty one stays empty.
    const struct {
        int positions, pool;
    } cases[] = {{0, 0}, {1, 31}, {8, 40}, {10, 40}, {15, 45}, {29, 87}, {30, 30}, {31, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.positions);
        EXPECT_EQ(std::ssize(RouletteWindow::PoolOf(std::vector<RoulettePosition>(c.positions), 30)), c.pool);
    }
}

}  // namespace
}  // namespace vq
