/*
 * Tests prizes that depend on chance, from loot boxes and from the roulette wheel. Some tests run
 * on the standard title content, others hand TestCloud a callback that replaces a table so that
 * the outcome is known beforehand. Where chance remains, around 300 draws are counted and compared
 * with the expected share, and what the answers report is checked against what the player then
 * holds.
 */
#include "protocol/accounts/levels.h"
#include "protocol/economy/lootbox.h"
#include "protocol/economy/roulette.h"
#include "support/shopper.h"

namespace vq {
namespace {

using namespace ServerFunctions;
using namespace std::chrono_literals;

// Item name and instance travel separately, which lets a test send a pair that does not match.
auto Open(const Shopper& player, std::string item, std::string instance) {
    return player.Call(UnlockContainerMethod, OpenLootBoxRequest{{}, item, instance});
}

TEST(ServerLootbox, OpensOnceAfterItsTimerOrOnceTheTimerIsLifted) {
    TestCloud cloud;
    const Shopper ann = cloud.NewPlayer();
    const std::string first = ann.InstanceOf("box_silver");
    // The silver box needs 300 seconds: 299 are too few, and the one added below is just enough.
    cloud.clock.Advance(299s);
    EXPECT_EQ(Open(ann, "box_silver", first).Rule(), ErrorCode::LOOTBOX_NOT_AVAILABLE);
    EXPECT_FALSE(Open(ann, "box_wooden", first)) << "under the name of a box without a timer";
    EXPECT_FALSE(Open(ann, "treat_apple", ann.InstanceOf("treat_apple")));

    cloud.clock.Advance(1s);
    // Read right before opening, so that the difference is this box's coins alone.
    const int coins = ann.Coins();
    const auto loot = Open(ann, "box_silver", first);
    EXPECT_EQ(loot->GrantedInstances.size(), 2u);
    // The fallback of -1 makes an answer without coins fail, where 0 would agree with an unchanged
    // balance.
    EXPECT_EQ(ann.Coins() - coins, int(loot->GrantedCurrencies.ValueOr("GD", -1)));
    EXPECT_EQ(Open(ann, "box_silver", first).Rule(), ErrorCode::ITEM_INSTANCE_NOT_FOUND);

    const std::string second = ann.Buy("box_silver", 180)->Items.at(0).ItemInstanceId;
    // The clock has not moved since this box was bought, so only lifting the timer can make it
    // open.
    EXPECT_TRUE(ann.Call(UnlockLootboxTimerMethod, FunctionKeyRequest{{}, second}));
    EXPECT_TRUE(Open(ann, "box_silver", second));
}

TEST(ServerLootbox, DropsFollowTheTable) {
    TestCloud cloud;
    const Shopper ann = cloud.NewPlayer();
    Give(cloud.service, ann, std::vector<std::string>(298, "box_wooden"));
    int extras = 0;
    // A sorted set, so its first and last elements are the least and greatest amounts. Both ends
    // of the range from 10 to 30 have to turn up.
    std::set<uint32_t> amounts;
    for (const ItemInstance& box : ann.InstancesOf("box_wooden")) {
        const auto loot = Open(ann, box.ItemId, box.ItemInstanceId);
        // One item comes with each box, so whatever exceeds it is an extra drop.
        extras += loot->GrantedInstances.size() - 1;
        amounts.insert(loot->GrantedCurrencies.ValueOr("GD", 0));
    }
    // 75 is one in four of 300. The standard deviation is about 7.5, the root of 300 * 0.25 *
    // 0.75, so a margin of 25 is passed only very rarely.
    EXPECT_NEAR(extras, 75, 25);
    EXPECT_EQ(*amounts.begin(), 10u);
    EXPECT_EQ(*amounts.rbegin(), 30u);
}

TEST(ServerLootbox, DropsByItsContainerWhenTheTitleSaysSo) {
    // With this setting the same wooden box has a fixed yield, so the test can compare exact
    // amounts instead of a range.
    TestCloud cloud([](server::Features& title) { title.Provide(QuobLootboxGeneralData{LootboxSolution::BACKEND}); });
    const Shopper ann = cloud.NewPlayer();
    const auto loot = Open(ann, "box_wooden", ann.InstanceOf("box_wooden"));
    EXPECT_EQ(loot->GrantedInstances.size(), 1u);
    EXPECT_EQ(loot->GrantedCurrencies, (Amounts{{"GD", 10}}));
}

TEST(ServerRoulette, DrawsByWeightAndPaysWhatItDrew) {
    const ProfileEvent offer{ProfileEventType::GRANT_SPECIAL_OFFER, R"({"SpecialOfferItemID": "dragon_ice"})"};
    TestCloud cloud([&](server::Features& title) {
        // The weights add up to 4, so 300 spins should give about 225 of the second prize and 75
        // of the third. The weightless one stands first, where a draw of zero would land if its
        // bounds were compared wrongly.
        title.Provide(RouletteTable{{{"never", "", 0, {.BundledItems = {"pet_owl"}}},
                                     {"often", "", 3, {.BundledVirtualCurrencies = {{"GD", 1}}}},
                                     {"seldom", "", 1, {.BundledItems = {"treat_sugar"}}, {{offer}}}}});
    });
    const Shopper ann = cloud.NewPlayer();
    const int coins = ann.Coins();
    std::map<std::string, int> drawn;
    for (int spin = 0; spin < 300; ++spin) ++drawn[ann.Call(SpinRouletteMethod)->DroppedPosition.ID];

    EXPECT_EQ(drawn["never"], 0);
    EXPECT_NEAR(drawn["seldom"], 75, 25);
    EXPECT_EQ(ann.Coins(), coins + drawn["often"]);
    EXPECT_EQ(ann.Count("treat_sugar"), drawn["seldom"]);
    // The third prize carries an event as well as an item; the offer it grants is listed last.
    EXPECT_EQ(ann.Call(GetSpecialOffersMethod)->Offers.back().ItemID, "dragon_ice");
}

TEST(ServerRoulette, APrizeOfExperienceReportsTheLevelRewardsToo) {
    TestCloud cloud([](server::Features& title) {
        title.Provide(RouletteTable{{{"wisdom", "", 1, {.AddExpirience = true, .ExpirienceValue = 10}}}});
        ProfileLevelTable levels;
        // Level two starts at 10 experience, exactly what the only prize gives, so one spin
        // reaches it and the answer must include that level's owl and 7 coins.
        levels.Table = {{0}, {10, {.BundledItems = {"pet_owl"}, .BundledVirtualCurrencies = {{"GD", 7}}}}};
        title.Provide(levels);
    });
    // Copied out, because the player and the answer are temporaries that end with this statement.
    const GrantRewardResult reward = cloud.NewPlayer().Call(SpinRouletteMethod)->RewardResult;
    EXPECT_EQ(reward.GrantedInstances.at(0).ItemId, "pet_owl");
    EXPECT_EQ(reward.GrantedCurrencies, (Amounts{{"GD", 7}}));
}

TEST(ServerRoulette, AnEmptyWheelIsRefused) {
    TestCloud cloud([](server::Features& title) { title.Provide(RouletteTable()); });
    EXPECT_EQ(cloud.NewPlayer().Call(SpinRouletteMethod).Rule(), ErrorCode::ROULETTE_NOT_CONFIGURED);
}

}  // namespace
}  // namespace vq
