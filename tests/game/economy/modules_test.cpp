/*
 * Runs the economy modules of a signed-in player against the server and checks three things: the
 * order of callbacks and events, what the client's caches hold afterwards, and whether they agree
 * with the server. The EconomyModules fixture collects events and callbacks in one list, which Run
 * clears before each operation. The modules are the client's view, while self speaks to the server
 * directly, so a change made through self stays unknown to the modules until they fetch.
 */
#include "game/accounts/auth/quob_auth_module.h"
#include "game/economy/crafting/quob_crafting_module.h"
#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/quob_items_module.h"
#include "game/economy/roulette/quob_roulette_module.h"
#include "game/economy/store/quob_store_module.h"
#include "support/online_game.h"
#include "support/shopper.h"

namespace vq {
namespace {

using Texts = std::vector<std::string>;

/// A signed-in player whose modules write down each event and callback as it happens.
struct EconomyModules : testing::Test, Tracked {
    EconomyModules() {
        // Takes events of different types by way of a generic lambda. The name is kept as a
        // pointer, which is fine for the string literals passed below.
        const auto note = [this](auto& event, const char* name) {
            event.Add(this, [=, this] { heard.push_back(name); });
        };
        note(store.OnItemPurchased, "purchased");
        // Store and item purchases share one word. A single "purchased" in a list therefore also
        // shows that only one of the two modules announced it.
        note(items.OnItemPurchased, "purchased");
        note(items.OnItemGranted, "granted");
        note(inventory.OnItemAdded, "added");
        note(inventory.OnItemRemoved, "removed");
        note(inventory.OnItemUsageCountChange, "uses");
        note(inventory.OnItemEquiped, "equipped");
        note(inventory.OnLootboxOpen, "opened");
        note(inventory.OnLootboxTimerUnlocked, "unlocked");
        note(crafting.OnItemCrafted, "crafted");
        note(crafting.OnItemUpgraded, "upgraded");
        // Currencies are noted by code, so the lists also tell which balance changed and in what
        // order.
        currency.OnCurrencyUpdated.Add(this, [this](const QuobCurrency& changed) { heard.push_back(changed.Code); });
    }

    /// Runs an operation to its end. `heard` then holds what it caused, with "done" for its callback.
    template <class Result>
    Result Run(const std::function<void(Done<Result>)>& start) {
        heard.clear();
        return game.Await<Result>([&](Done<Result> done) {
            // "done" is noted before the result is passed on, so its place in the list tells which
            // events came before the callback and which after.
            start({this, [this, done](const Result& result) {
                       heard.push_back("done");
                       done(result);
                   }});
        });
    }
    // The price is what the caller believes the item costs in GD; the answer's error stays in the
    // result for the test to read.
    auto Buy(std::string item, std::string from, int price) {
        return Run<QuobPurchaseStoreItemResult>(
            [&](auto done) { store.PurchaseStoreItem(item, from, "GD", price, done); });
    }
    // Looks in the client's cache only, and gives an empty pointer for an instance that is not
    // there.
    InventoryItemPtr Cached(const std::string& instance) { return inventory.GetInventoryItemFromCache(instance); }

    SignedInGame game;
    const Shopper self = game.Self();
    QuobCurrencyModule& currency = QuobModule::Get<QuobCurrencyModule>();
    QuobItemsModule& items = QuobModule::Get<QuobItemsModule>();
    QuobInventoryModule& inventory = QuobModule::Get<QuobInventoryModule>();
    QuobStoreModule& store = QuobModule::Get<QuobStoreModule>();
    QuobCraftingModule& crafting = QuobModule::Get<QuobCraftingModule>();
    Texts heard;
};

TEST_F(EconomyModules, TheLoginFillsTheCachesAndTheLogoutEmptiesThem) {
    EXPECT_EQ(currency.GetFromCache("GD").Value, self.Coins());
    EXPECT_EQ(currency.GetFromCache("ST").ToString(), "3/5");
    EXPECT_EQ(items.PackCategories, (Texts{"Avatars", "Bundles"}));
    EXPECT_EQ(items.GetFromCache("horn_spiral")->DisplayName, "Horns");
    EXPECT_EQ(Cached(self.InstanceOf("avatar_classic"))->Type, ItemType::ITEMS);
    EXPECT_TRUE(Cached(self.InstanceOf("gear_horseshoes"))->IsUpgradable);
    EXPECT_GE(inventory.GetLootboxesBadgeFromCache().Count, 2);

    QuobModule::Get<QuobAuthModule>().Logout();
    // With nobody signed in there is nothing to cache, and the call says so by returning false.
    EXPECT_FALSE(currency.CacheCurrencies());
    EXPECT_TRUE(items.AllItems().empty());
    // The items are dropped with the logout, the recipes are not.
    EXPECT_TRUE(items.Recipes().HasRecipe("recipe_amulet"));
    EXPECT_TRUE(inventory.GetInventoryFromCache().QuobInstances.empty());
}

TEST_F(EconomyModules, APurchaseCallsBackThenAnnouncesThenFillsTheCaches) {
    const auto picnic = Buy("pack_picnic", "QuobStoreGlobalOffer", 60);
    // The refetch for the price finds the stardust changed too, and the one for what came in the pack names it again.
    EXPECT_EQ(heard, (Texts{"done", "purchased", "added", "added", "added", "added", "GD", "ST", "ST"}));
    EXPECT_EQ(picnic.PurchasedCurrencies, (Amounts{{"ST", 2}}));
    EXPECT_EQ(currency.GetFromCache("GD").Value, self.Coins());
    // The player starts with 3 apples, and the pack brought 2 more, which were added to the same
    // instance.
    EXPECT_EQ(Cached(self.InstanceOf("treat_apple"))->Count, 5);

    // The first purchase uses up the limit and leaves 0, so the same call right after it is
    // refused by the game's own rule. The outfit fails on the balance, which is reported through
    // FabCode and not QuobCode.
    EXPECT_EQ(Buy("box_golden", "market", 450).LimitationInfo.value().LeftQuantity, 0);
    EXPECT_EQ(Buy("box_golden", "market", 450).Error.value().QuobCode, ErrorCode::STORE_ITEM_NOT_AVAILABLE);
    EXPECT_EQ(Buy("avatar_ember", "avatars", 1400).Error.value().FabCode, ServiceCode::InsufficientFunds);
    // A failed purchase calls back and announces nothing.
    EXPECT_EQ(heard, Texts{"done"});

    Run<QuobPurchaseItemWithCurrencyResult>(
        [&](auto done) { items.PurchaseQuobItemWithCurrency("pet_owl", "GD", 250, done); });
    EXPECT_EQ(heard, (Texts{"done", "purchased", "added", "GD"}));
    // A grant runs the other way round from a purchase: the item is in the cache and announced
    // before the callback.
    Run<QuobGrantItemsResult>([&](auto done) { items.GrantItem("com.Corvantis.Quellaris.magfire", done); });
    EXPECT_EQ(heard, (Texts{"added", "granted", "done"}));
}

/// Carries the calls through, and loses the answers of the first few.
class LosingLine : public CloudTransport {
public:
    // Takes over the real line; answersToLose counts down to 0, after which answers pass
    // untouched.
    LosingLine(std::unique_ptr<CloudTransport> line, int answersToLose)
        : line_(std::move(line)), answersToLose_(answersToLose) {}

    void Send(int id, CloudRequest request) override {
        // Noted before the request is moved on, since its path and id cannot be relied on after
        // that.
        sent_.push_back(request.path + " " + request.requestId);
        line_->Send(id, std::move(request));
    }
    std::vector<Arrival> Receive(bool all) override {
        std::vector<Arrival> arrivals = line_->Receive(all);
        for (Arrival& arrival : arrivals) {
            // The server has already carried out the call by the time its answer arrives here.
            // Only the answer is replaced by a connection error, so the client cannot tell this
            // from a call that never got through.
            if (answersToLose_ > 0 && answersToLose_--)
                arrival.response = ErrorResponse({ServiceCode::ConnectionError, "Could not reach the server: lost"});
        }
        return arrivals;
    }
    /// Path and request id of each call sent, in order.
    const Texts& Sent() const { return sent_; }

private:
    std::unique_ptr<CloudTransport> line_;
    int answersToLose_;
    Texts sent_;
};

TEST_F(EconomyModules, APurchaseWhoseAnswersAreLostIsBoughtOnce) {
    const int coins = self.Coins();
    // The client owns the line; this pointer only looks at it and is valid as long as the line
    // stays in place.
    LosingLine* line = nullptr;
    CloudClient::Current().Interpose([&](std::unique_ptr<CloudTransport> inner) {
        // As many answers are lost as the client may resend, so the last permitted attempt is the
        // first one whose answer arrives.
        auto losing = std::make_unique<LosingLine>(std::move(inner), CloudClient::kMostResends);
        line = losing.get();
        return losing;
    });
    Run<QuobPurchaseItemWithCurrencyResult>(
        [&](auto done) { items.PurchaseQuobItemWithCurrency("pet_owl", "GD", 250, done); });
    EXPECT_EQ(heard, (Texts{"done", "purchased", "added", "GD"}));
    ASSERT_GE(line->Sent().size(), 3u);
    EXPECT_EQ(line->Sent()[1], line->Sent()[0]) << "a resend has the first call's id";
    EXPECT_EQ(line->Sent()[2], line->Sent()[0]);
    // The server received the purchase at least three times but gave one owl and took 250 once,
    // because the calls share an id.
    EXPECT_EQ(self.Count("pet_owl"), 1);
    EXPECT_EQ(self.Coins(), coins - 250);
}

TEST_F(EconomyModules, ConsumingUpdatesTheCacheButEquippingDoesNot) {
    // The ids are looked up first, as the apples will be gone by the end.
    const std::string apples = self.InstanceOf("treat_apple"), shoes = self.InstanceOf("gear_horseshoes");
    Run<QuobConsumeInventoryItemResult>([&](auto done) { inventory.ConsumeItem(apples, done); });
    EXPECT_EQ(heard, (Texts{"uses", "done"}));
    // One of 3 apples is eaten here. The next call eats the remaining 2, which takes the instance
    // out of the cache and notes "removed" ahead of "uses".
    EXPECT_EQ(Cached(apples)->Count, 2);
    Run<QuobConsumeInventoryItemResult>([&](auto done) { inventory.ConsumeItem(apples, 2, done); });
    EXPECT_EQ(heard, (Texts{"removed", "uses", "done"}));
    EXPECT_FALSE(Cached(apples));

    Run<QuobChangeEquipStateResult>([&](auto done) { inventory.EquipItem(shoes, done); });
    EXPECT_EQ(heard, (Texts{"equipped", "done"}));
    // Equipping is announced, but the cached instance keeps its old state until the inventory is
    // fetched again.
    EXPECT_FALSE(Cached(shoes)->Equipped);
    Run<QuobGetInventoryResult>([&](auto done) { inventory.GetInventory(done); });
    EXPECT_TRUE(Cached(shoes)->Equipped);

    const std::string other = game.NewPlayer().id;
    // Fetching somebody else's inventory must not replace the player's own in the cache.
    Run<QuobGetInventoryResult>([&](auto done) { inventory.GetProfileInventoryByProfileID(other, done); });
    EXPECT_TRUE(Cached(shoes));
}

TEST_F(EconomyModules, ALockedBoxOpensOnceItsTimerIsLifted) {
    const std::string box = self.InstanceOf("box_silver");
    const auto open = [&] {
        return Run<QuobOpenLootboxResult>([&](auto done) { inventory.OpenLootbox("box_silver", box, done); });
    };
    // The box is still locked by its timer, so this first attempt has to fail.
    EXPECT_EQ(open().Error.value().QuobCode, ErrorCode::LOOTBOX_NOT_AVAILABLE);
    const auto listed = Run<QuobGetLootboxesResult>([&](auto done) { inventory.GetLootboxes(done); });
    EXPECT_EQ(std::ranges::count_if(listed.Lootboxes, [](const auto& one) { return one->LockedByTimer(); }), 1);

    const auto lifted = Run<QuobUnlockLootboxTimerResult>([&](auto done) { inventory.UnlockLootboxTimer(box, done); });
    // The stardust is refetched after the callback, which puts "ST" last.
    EXPECT_EQ(heard, (Texts{"unlocked", "done", "ST"})) << "the early end was paid for";
    EXPECT_FALSE(lifted.UpdatedInstance->LockedByTimer());
    open();
    // What was in the box is in the cache before the callback; the coins follow with the refetch.
    EXPECT_EQ(heard, (Texts{"opened", "added", "added", "done", "GD"}));
}

TEST_F(EconomyModules, CraftingSpendsFromTheCachesAndTheyAgreeWithTheServer) {
    // The same question is answered twice, by the server and from the cache, and the two states
    // are compared as a whole through their JSON.
    const auto needs = Run<QuobGetRecipeDependencyStateResult>(
        [&](auto done) { crafting.GetRecipeDependencyState("recipe_amulet", done); });
    const auto cached = Run<QuobGetRecipeDependencyStateResult>(
        [&](auto done) { crafting.GetRecipeDependencyStateFromCache("recipe_amulet", done); });
    EXPECT_TRUE(cached.DependencyState.ReadyToGraft());
    EXPECT_EQ(ToJson(cached.DependencyState), ToJson(needs.DependencyState));

    const std::string recipe = self.InstanceOf("recipe_amulet"), shoes = self.InstanceOf("gear_horseshoes");
    const auto crafted = Run<QuobCraftResult>([&](auto done) { crafting.CraftItemFromRecipe(recipe, done); });
    // Three instances leave the cache before the callback, and the price in GD shows up last. The
    // crafted item itself is not added.
    EXPECT_EQ(heard, (Texts{"removed", "removed", "removed", "done", "crafted", "GD"}));
    EXPECT_FALSE(Cached(crafted.CraftedItemInstance->InstanceID)) << "until the next fetch";

    // Provides the iron for the upgrade, which then takes from that stack and leaves 1.
    Buy("craft_iron", "market", 20);
    Run<QuobUpgradeItemResult>([&](auto done) { crafting.UpgradeItemToNextLevel(shoes, done); });
    EXPECT_EQ(heard, (Texts{"uses", "done", "upgraded", "GD"}));
    EXPECT_EQ(Cached(self.InstanceOf("craft_iron"))->Count, 1);
    // Unlike equipping, an upgrade changes the cached instance at once.
    EXPECT_EQ(Cached(shoes)->GetCurrentUpgradeCustomDataAsDictionary()["Label"], Json("Silver"));
    const auto next =
        Run<QuobGetNextUpgradeStateResult>([&](auto done) { crafting.GetItemNextUpgradeStateFromCache(shoes, done); });
    // The shoes went from level 0 to 1, so the next one is 2. It asks for another gear_horseshoes,
    // and the pair being upgraded does not count towards that.
    EXPECT_EQ(next.NextUpgradeIndex, 2);
    EXPECT_EQ(next.DependencyState.ItemsState.Find("gear_horseshoes")->PresentCount, 0) << "it does not count itself";
}

TEST_F(EconomyModules, EveryFetchAnnouncesTheBalancesThatItChanged) {
    // The first frames let the request go out, Settle waits for its answer, and the last frames
    // let the module announce it.
    const auto answered = [this] {
        game.Step(2);
        game.Settle();
        game.Step(2);
    };
    // Stardust given behind the game's back shows with the next fetch, whatever it was for.
    ASSERT_TRUE(game.NewOperator().Call(ServerFunctions::AddProfileCurrencyMethod,
                                        FunctionChangeCurrencyRequest{{self.id}, "ST", 4}));
    heard.clear();
    // Only GD is asked for. It is announced although its value is the same, and ST because the
    // fetch found 4 more.
    currency.ChangeRequest("GD");
    answered();
    EXPECT_EQ(heard, (Texts{"GD", "ST"}));
    // 3 + 4 = 7: a gift may lift the balance above the 5 at which refilling stops.
    EXPECT_EQ(currency.GetFromCache("ST").ToString(), "7/5");

    // Spent past the currency module, which learns of it only from the fetch below.
    ASSERT_TRUE(self.Call(ServerFunctions::SubtractProfileCurrencyMethod, FunctionChangeCurrencyRequest{{}, "GD", 5}));
    Run<QuobGetCurrenciesResult>([&](auto done) { currency.GetProfileCurrencies(done); });
    // A plain fetch calls back first and announces afterwards. GD alone is named, as it is the
    // only balance that moved.
    EXPECT_EQ(heard, (Texts{"done", "GD"}));
    Run<QuobGetCurrenciesResult>([&](auto done) { currency.GetProfileCurrencies(done); });
    EXPECT_EQ(heard, (Texts{"done"})) << "nothing changed";
}

TEST_F(EconomyModules, ARefillIsFetchedWhenItIsDueAndNotAfterALogout) {
    using namespace std::chrono_literals;
    // Moves the clock in one jump, then lets a due refill be asked for, answered and announced.
    const auto wait = [this](Duration span) {
        heard.clear();
        game.GetClock().Advance(span);
        game.Step(2);
        game.Settle();
        game.Step(2);
    };
    // The first unit is due 10 minutes after the start, so this stops 2 seconds short of it.
    wait(10min - 2s);
    EXPECT_TRUE(heard.empty()) << "not yet due";
    wait(2s);
    EXPECT_EQ(heard, (Texts{"ST"}));
    EXPECT_EQ(currency.GetFromCache("ST").ToString(), "4/5");
    wait(10min);
    EXPECT_EQ(currency.GetFromCache("ST").ToString(), "5/5");
    wait(2h);
    EXPECT_TRUE(heard.empty()) << "a full balance waits for nothing";

    // Brings the balance down to 4, so that a refill is pending again when the player logs out.
    ASSERT_TRUE(self.Call(ServerFunctions::SubtractProfileCurrencyMethod, FunctionChangeCurrencyRequest{{}, "ST", 1}));
    currency.ChangeRequest("ST");
    // Lets the answer to ChangeRequest in without moving the clock; only then does the module know
    // of the new refill.
    wait(0s);
    QuobModule::Get<QuobAuthModule>().Logout();
    // Clears the line of whatever the logout itself sent, so that a busy client below could only
    // mean the refill.
    game.Settle();
    game.GetClock().Advance(10min);
    game.Step();
    EXPECT_TRUE(CloudClient::Current().IsIdle()) << "the logged-out player's balance is not asked for";
}

TEST_F(EconomyModules, SpinsKeepTheCachesInStepWithTheServer) {
    // Gives the player enough stardust to keep spinning for 20 rounds.
    ASSERT_TRUE(game.NewOperator().Call(ServerFunctions::AddProfileCurrencyMethod,
                                        FunctionChangeCurrencyRequest{{self.id}, "ST", 20}));
    for (int spin = 0; spin < 20; ++spin)
        ASSERT_TRUE(
            Run<QuobSpinRouletteResult>([](auto done) { QuobModule::Get<QuobRouletteModule>().Spin(done); }).IsSuccess);
    EXPECT_EQ(currency.GetFromCache("GD").Value, self.Coins());
    // Goes through what the server says is owned: each instance must be cached with the same
    // number of uses. An item that is only in the cache would not be noticed here.
    for (const ItemInstance& owned : self.Items()) {
        ASSERT_TRUE(Cached(owned.ItemInstanceId)) << owned.ItemId;
        EXPECT_EQ(Cached(owned.ItemInstanceId)->Count, owned.RemainingUses);
    }
}

}  // namespace
}  // namespace vq
