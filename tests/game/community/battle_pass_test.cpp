/*
 * Covers the battle pass from a single level slot, through the scrolling level tree, to the module
 * that talks to the service. The slot and tree tests need no login: Tree builds a pass and a
 * player state in memory and Level hands out the details that a slot displays. The module tests
 * use a signed-in player and write each event and the final callback into one list, so that their
 * order can be compared. Run clears that list before each request.
 */
#include <cmath>

#include "engine/device/device.h"
#include "engine/ui/rect_transform.h"
#include "game/community/battle_pass/battle_pass_window.h"
#include "game/community/battle_pass/quob_battle_pass_module.h"
#include "game/community/community_prefabs.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "support/online_game.h"
#include "support/shopper.h"

namespace vq {
namespace {

using namespace std::chrono_literals;
using Kind = BattlePassRewardType;

// The rewards are all alike because only their number matters to the slots.
RewardObject Items(int count) {
    RewardObject reward;
    for (int item = 0; item < count; ++item) reward.BundledItems.push_back("treat_apple");
    return reward;
}

/// A pass whose levels give what `levels` says, with the player on the last, and with `limited` one level a day from
/// the device's midnight.
struct Tree {
    explicit Tree(std::vector<BattlePassLevel> levels, bool limited = true) {
        pass.ID = "bp";
        pass.TimeLimitedRewardEnabled = limited;
        pass.AvailableRewardsPerDay = 1;
        pass.LevelTree = std::move(levels);
        state.BattlePassID = "bp";
        state.IsActive = true;
        state.PremiumAccess = true;
        // Takes the size from the pass, because `levels` has been moved from by now. With three
        // levels the player stands on index 2.
        state.PlayerLevel = static_cast<int>(pass.LevelTree->size()) - 1;
        // Cut down to midnight, so the openings fall on whole days: level 0 now, level 1 after
        // 24h, level 2 after 48h.
        state.LimitStartDate = Date(std::chrono::floor<std::chrono::days>(Device::Now()));
    }
    BattlePassLevelInfo Level(int index) const {
        return {pass, state, (*pass.LevelTree)[index], index, static_cast<int>(pass.LevelTree->size()) - 1};
    }

    BattlePassInstance pass;
    BattlePassUserInfo state;
};

// Creates the slot from its prefab under a canvas and runs one frame before handing it out.
BattlePassLevelSlot& NewSlot(Game& game) {
    SceneObject& canvas = game.Add("[{Canvas: {}}]");
    auto& slot = Instantiate(*QuobScriptable::Get<BattlePassPrefabs>().LevelDrawer, &canvas);
    game.Step();
    return slot.Require<BattlePassLevelSlot>();
}

TEST(BattlePassLevelSlot, ARecycledSlotShowsNothingLiveOfTheLevelBefore) {
    Game game;
    BattlePassLevelSlot& slot = NewSlot(game);
    // The first level has more rewards of both kinds than the second, which has no premium one at
    // all, so anything left over from it would show. The daily limit is off to keep timers out of
    // the way.
    const Tree tree({{.DefaultReward = Items(2), .PremiumReward = Items(3)}, {.DefaultReward = Items(1)}}, false);

    slot.Display(tree.Level(0));
    EXPECT_TRUE(slot.CollectPremiumButton->IsActive() && slot.CollectDefaultButton->IsActive());
    // The width follows the larger of 2 and 3 rewards.
    EXPECT_FLOAT_EQ(RectTransform::Of(slot).SizeDelta().x, 3 * slot.ExpandWidthPerReward) << "for the larger reward";
    // Marks both icons of the first level; the second level uses only one of them.
    slot.DefaultRewardDrawer->MarkAsRewarded(true);

    slot.Display(tree.Level(1));
    EXPECT_EQ(slot.PremuimGroup->alpha, slot.DisabledAlpha);
    EXPECT_FALSE(slot.CollectPremiumButton->IsActive()) << "no reward of that kind, so nothing to press";
    EXPECT_TRUE(slot.CollectDefaultButton->IsActive());
    const auto icons = slot.DefaultRewardDrawer->Object().GetAllInChildren<BattlePassRewardIcon>(Inactive::Include);
    // The spare icon stays in the slot, so its mark must be cleared as well or it would reappear
    // when a later level needs two icons.
    ASSERT_EQ(icons.size(), 2u);
    for (const BattlePassRewardIcon* icon : icons) EXPECT_FALSE(icon->RewardedObject->IsActiveSelf()) << "hidden too";
    EXPECT_GE(RectTransform::Of(slot).SizeDelta().x, 150) << "back to the slot's own width";
}

TEST(BattlePassLevelSlot, TheTimerCountsToTheLevelsOwnOpening) {
    Game game;
    BattlePassLevelSlot& slot = NewSlot(game);
    const Tree tree({{.DefaultReward = Items(1)}, {.DefaultReward = Items(1)}, {.DefaultReward = Items(1)}});
    const BattlePassLevelInfo second = tree.Level(1);
    // The countdown below only makes sense while the level is still closed, so the test stops here
    // if it is not.
    ASSERT_TRUE(second.IsRewardLockedByTimer(Device::Now()));
    slot.Display(second);
    slot.SetTimerActivity(true);
    EXPECT_EQ(slot.TimerDate(), *tree.state.LimitStartDate + 24h) << "not GetLimitDate, a day later";
    EXPECT_EQ(second.GetLimitDate(), *tree.state.LimitStartDate + 48h);
    game.Step();
    EXPECT_TRUE(slot.TimeLocker->IsActive());
    EXPECT_TRUE(slot.TimeLablel->GetText().starts_with("Available in "));
    // This level is locked by time as well, yet Display alone drops the countdown;
    // SetTimerActivity has to be called again after each redraw.
    slot.Display(tree.Level(2));
    EXPECT_FALSE(slot.IsTimerSlot()) << "a redrawn slot carries no countdown";
}

TEST(BattlePassLevelTree, AOneLevelPassScrollsToItsStart) {
    Game game;
    SceneObject& canvas = game.Add("[{Canvas: {}}]");
    auto& window =
        Instantiate(*QuobScriptable::Get<BattlePassPrefabs>().BattlePassWindow, &canvas).Require<BattlePassWindow>();
    game.Step();
    window.LevelDrawer->Object().SetActive(true);
    // With one level the last index is 0. A scroll position worked out as a share of it would be 0
    // / 0, and that NaN would spread into the content's position.
    const Tree tree({{.DefaultReward = Items(1)}});
    window.LevelDrawer->Draw(tree.pass, {tree.Level(0)}, tree.state);
    game.Step(2);
    const Vec2 content = window.LevelDrawer->Scroller->GetScroll().content->AnchoredPosition();
    EXPECT_TRUE(std::isfinite(content.x) && std::isfinite(content.y));
}

/// A signed-in player whose battle pass module notes its events as they come.
struct BattlePassModule : testing::Test, Tracked {
    // Subscribes to the pass and the inventory alike, so that events of both land in one list in
    // the order they are raised.
    BattlePassModule() {
        pass.OnRewardRecived.Add(this, [this] { heard.push_back("reward"); });
        pass.OnTicketPurchased.Add(this, [this](const BattlePassTicket& ticket) { heard.push_back(ticket.ID); });
        pass.OnExpirienceAdded.Add(
            this, [this](const std::string& id, int exp) { heard.push_back(fmt::format("{} {}", id, exp)); });
        inventory.OnItemAdded.Add(this, [this] { heard.push_back("added"); });
    }

    template <class Result>
    Result Run(const std::function<void(Done<Result>)>& start) {
        // Drops what earlier requests left, so a test sees the events of this one alone.
        heard.clear();
        return game.Await<Result>([&](Done<Result> done) {
            start({this, [this, done](const Result& result) {
                       // Noted before the result is passed on, so an event raised after the
                       // callback would stand behind "done".
                       heard.push_back("done");
                       done(result);
                   }});
        });
    }

    // Declared first because the members below are initialised from the signed-in game, and
    // destroyed last for the same reason.
    SignedInGame game;
    const Shopper self = game.Self();
    IBattlePass& pass = QuobModule::Get<IBattlePass>();
    QuobInventoryModule& inventory = QuobModule::Get<QuobInventoryModule>();
    std::vector<std::string> heard;
};

TEST_F(BattlePassModule, AClaimAnnouncesTheRewardThenFillsTheInventoryThenCallsBack) {
    game.BecomeOperator();  // Experience is the title's to give.
    const auto all = Run<QuobAddExpirienceToAllInstancesResult>(
        [&](auto done) { pass.AddExpirienceToAllActiveInstances(150, done); });
    EXPECT_EQ(heard, (std::vector<std::string>{"spring_gallop 150", "done"}));
    // Read after the experience was added, so the 25 coins below can come from the claim alone.
    const int coins = self.Coins();
    const auto claimed = Run<QuobGrantAwardToPlayerResult>(
        [&](auto done) { pass.GrantAwardToProfile("spring_gallop", 1, false, done); });
    ASSERT_TRUE(claimed.IsSuccess);
    EXPECT_EQ(claimed.BattlePassID, "spring_gallop");
    EXPECT_EQ(heard, (std::vector<std::string>{"reward", "added", "done"}));
    EXPECT_EQ(self.Coins(), coins + 25);
    const auto full = Run<QuobGetBattlePassFullInformationResult>(
        [&](auto done) { pass.GetBattlePassFullInformation("spring_gallop", done); });
    EXPECT_EQ(full.GetLevelTreeDetailList().size(), 35u);
    EXPECT_TRUE(full.GetLevelTreeDetailList()[1].IsRewardCollected(Kind::DEFAULT));
    EXPECT_TRUE(QuobGetBattlePassFullInformationResult{}.GetBankLevelTree().empty()) << "nothing read";
}

TEST_F(BattlePassModule, ATicketThatCannotBePaidForRaisesNothing) {
    const int coins = self.Coins();
    // Buys skip5 twice, since that ticket can be bought again. Together the four cost 600 + 400 +
    // 2 * 200 = 1400 coins.
    for (const char* ticket : {"premium", "wings", "skip5", "skip5"}) {
        const auto bought =
            Run<QuobPurchaseTicketResult>([&](auto done) { pass.PurchaseTicket("spring_gallop", ticket, done); });
        ASSERT_TRUE(bought.IsSuccess) << ticket;
        EXPECT_EQ(bought.TicketCatalogID, fmt::format("quobbp.spring_gallop.{}", ticket));
        EXPECT_EQ(heard, (std::vector<std::string>{ticket, "done"}));
    }
    // The third skip5 costs 200, more than the player has left, so only the callback is heard and
    // no purchase event.
    const auto refused =
        Run<QuobPurchaseTicketResult>([&](auto done) { pass.PurchaseTicket("spring_gallop", "skip5", done); });
    EXPECT_FALSE(refused.IsSuccess);
    EXPECT_EQ(refused.Error->FabCode, ServiceCode::InsufficientFunds);
    EXPECT_EQ(heard, std::vector<std::string>{"done"});
    const auto unknown =
        Run<QuobPurchaseTicketResult>([&](auto done) { pass.PurchaseTicket("spring_gallop", "free", done); });
    EXPECT_FALSE(unknown.IsSuccess) << "the free ticket is not for sale";
    // Neither the refused nor the unknown ticket has taken coins.
    EXPECT_EQ(self.Coins(), coins - 600 - 400 - 2 * 200);
}

}  // namespace
}  // namespace vq
