/*
 * Checks the battle pass rules on small passes built in memory: extra levels, the bank, the daily
 * limit and when a reward can be collected. Pass builds the settings and Player the user's
 * progress; a BattlePassLevelInfo joins the two for one level of the tree. Moments are counted
 * from kMidnight and handed in, so the results don't hang on the day the tests run.
 */
#include "protocol/community/battle_pass.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

using namespace std::chrono_literals;
using Kind = BattlePassRewardType;

// The limit starts exactly at midnight, so noon falls within its first day and each further day is
// 24 hours on.
const Date kMidnight = *ParseDate("2026-03-04T00:00:00Z");

// The levels are copies of one another, with a free and a premium reward; extra levels have only
// the free one. The ID has to match the BattlePassID that Player sets.
BattlePassInstance Pass(int levels, int extraLevels = 0) {
    BattlePassInstance pass;
    pass.ID = "bp";
    pass.LevelTree.emplace(levels, BattlePassLevel{.DefaultReward = RewardObject{.BundledItems = {"treat_apple"}},
                                                   .PremiumReward = RewardObject{.Lootboxes = {"box_wooden"}}});
    pass.ExtraLevelTree.emplace(
        extraLevels, BattlePassLevel{.DefaultReward = RewardObject{.BundledItems = {"x"}}, .IsExtraLevel = true});
    return pass;
}

// The level is compared with indices that count from 0: at level 2, the level with index 2 is
// reached.
BattlePassUserInfo Player(int level, bool premium = false) {
    BattlePassUserInfo state;
    state.BattlePassID = "bp";
    state.IsActive = true;
    state.PlayerLevel = level;
    state.PremiumAccess = premium;
    state.LimitStartDate = kMidnight;
    return state;
}

TEST(BattlePassModel, ExtraLevelsFollowTheTreeOnlyWhenEnabled) {
    BattlePassInstance pass = Pass(30, 5);
    EXPECT_EQ(pass.GetLevelTree().size(), 30u);
    // 30 levels at the default step of 100 make 3000; the five extra levels don't count yet.
    EXPECT_EQ(pass.GetMaxExpValue(), 3000);
    pass.ExtraLevelsEnabled = true;
    EXPECT_EQ(pass.GetMaxLevelCount(), 35);
    // Index 30 is the first one after the 30 ordinary levels.
    EXPECT_TRUE(pass.GetLevelTree()[30].IsExtraLevel);
    EXPECT_EQ(BattlePassInstance{}.ExpStep, 100);
    EXPECT_EQ(pass.GetFreeTicket().BattlePassID, "bp");
    EXPECT_FLOAT_EQ(pass.GetFreeTicket().ExpMultiply, 1);
    BattlePassTicket ticket;
    ticket.ID = "t1";
    ticket.BattlePassID = "bp";
    EXPECT_EQ(ticket.GetCatalogID(), "quobbp.bp.t1");
}

TEST(BattlePassModel, TheBankListsOnlyLevelsWithABankReward) {
    // Indices 0 and 3 get no bank reward at all and index 1 an empty one, so only index 2 is
    // listed.
    BattlePassInstance pass = Pass(4);
    (*pass.LevelTree)[1].BankReward = RewardObject{};
    (*pass.LevelTree)[2].BankReward = RewardObject{.BundledVirtualCurrencies = {{"GD", 50}}};
    const std::vector<BattlePassBankLevel> bank = pass.GetBankLevels(2, false);
    ASSERT_EQ(bank.size(), 1u) << "an empty bundle is none";
    EXPECT_EQ(bank[0].TargetIndex, 2);
    EXPECT_TRUE(bank[0].Reached) << "at the player's own level";
    EXPECT_FALSE(bank[0].Available);
}

TEST(BattlePassModel, TheDailyLimitOpensNLevelsADayFromTheStart) {
    BattlePassInstance pass = Pass(10);
    pass.TimeLimitedRewardEnabled = true;
    pass.AvailableRewardsPerDay = 2;
    // The player's level 9 is past the indices asked for below, so only the timer can hold a
    // reward back. The pass is captured by reference, so the limit changed further down counts
    // here too.
    const auto level = [&](int index, BattlePassUserInfo state = Player(9)) {
        return BattlePassLevelInfo(pass, state, (*pass.LevelTree)[index], index, 9);
    };
    const Date noon = kMidnight + 12h;
    EXPECT_FALSE(level(0).IsRewardLockedByTimer(noon));
    EXPECT_FALSE(level(1).IsRewardLockedByTimer(noon));
    // At two levels a day, indices 0 and 1 open on the first day and index 2 a day later.
    EXPECT_TRUE(level(2).IsRewardLockedByTimer(noon));
    EXPECT_FALSE(level(2).IsRewardLockedByTimer(kMidnight + 24h)) << "open at the next midnight";
    EXPECT_EQ(level(2).GetUnlockDate(), kMidnight + 24h);
    EXPECT_EQ(level(1).GetLimitDate(), kMidnight + 24h);
    EXPECT_EQ(level(2).GetLimitDate(), kMidnight + 24h);
    EXPECT_FALSE(level(2).IsRewardAvailableToCollect(Kind::DEFAULT, noon));

    BattlePassUserInfo unlimited = Player(9);
    // Without this flag index 5 would belong to the third day (5 / 2 = 2 full days) and still be
    // locked at noon.
    unlimited.DisableTimeLimit = true;
    EXPECT_FALSE(level(5, unlimited).IsRewardLockedByTimer(noon));
    EXPECT_EQ(level(5, unlimited).GetLimitDate(), std::nullopt);
    // Zero a day means no limit, not that nothing opens.
    pass.AvailableRewardsPerDay = 0;
    EXPECT_FALSE(level(5).IsRewardLockedByTimer(noon));
}

TEST(BattlePassModel, ALevelsRewardsAreCollectableOnlyWhenReachedAndHeld) {
    const BattlePassInstance pass = Pass(4);
    const Date now = kMidnight + 1h;
    // Index 1 lies below the player's level 2, so the free reward is due; the premium one stays
    // locked for want of premium access.
    const BattlePassLevelInfo reached(pass, Player(2), (*pass.LevelTree)[1], 1, 3);
    EXPECT_TRUE(reached.IsRewardAvailableToCollect(Kind::DEFAULT, now));
    EXPECT_FALSE(reached.IsRewardAvailableToCollect(Kind::PREMIUM, now));
    EXPECT_TRUE(reached.IsRewardLocked(Kind::PREMIUM, now));
    EXPECT_FALSE(reached.RewardIsActive(Kind::PREMIUM, now));
    EXPECT_TRUE(reached.IsPassed());

    const BattlePassLevelInfo ahead(pass, Player(0, true), (*pass.LevelTree)[3], 3, 3);
    EXPECT_FALSE(ahead.IsRewardAvailableToCollect(Kind::PREMIUM, now));
    EXPECT_TRUE(ahead.RewardIsActive(Kind::PREMIUM, now)) << "a later level that the limit does not hold back";
    EXPECT_TRUE(ahead.IsLast);

    BattlePassLevelInfo taken(pass, Player(2, true), (*pass.LevelTree)[1], 1, 3);
    // Collecting marks the one kind only; the free reward of the same level is still open.
    taken.CollectReward(Kind::PREMIUM);
    EXPECT_TRUE(taken.IsRewardCollected(Kind::PREMIUM));
    EXPECT_FALSE(taken.IsRewardCollected(Kind::DEFAULT));
    EXPECT_FALSE(taken.RewardIsActive(Kind::PREMIUM, now));
}

}  // namespace
}  // namespace vq
