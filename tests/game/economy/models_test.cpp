/*
 * Checks the economy's data types and date texts by themselves, without a game or a server. Most
 * cases feed in odd input, such as broken JSON, indexes out of range, stray spaces or negative
 * spans, and expect a usable value and not a failure.
 */
#include <gtest/gtest.h>

#include "game/backend/core/date_utils.h"
#include "game/economy/inventory/inventory_results.h"
#include "protocol/economy/appearance.h"
#include "protocol/economy/reward.h"

namespace vq {
namespace {

using namespace std::chrono_literals;

TEST(EconomyModels, CustomDataIsReadCompressedOrPlainAndOtherwiseLeavesTheDefaults) {
    // ItemType 0 reads as ITEMS, while the default is PACKS, so the type tells whether the text
    // was understood.
    const std::string json = R"({"ItemType": 0, "IsRecipe": true, "msnm": 2})";
    const struct {
        std::string data;
        ItemType type;
    } cases[] = {{Compressor::Compress(json), ItemType::ITEMS},
                 {json, ItemType::ITEMS},
                 {"", ItemType::PACKS},
                 {"null", ItemType::PACKS},
                 {R"({"ItemType": "x"})", ItemType::PACKS}};
    for (const auto& c : cases) EXPECT_EQ(QuobItemPack({.CustomData = c.data}).Type, c.type) << c.data;

    const QuobItemPack pack({.ItemClass = "ItemsCustomDataQuob", .CustomData = cases[0].data});
    EXPECT_EQ(pack.Category, "undefined");
    // Only msnm was in the data; the other three fields show their defaults. ItemType and IsRecipe
    // are not among the custom fields.
    EXPECT_EQ(Json(pack.GetCustomDataAsDictionary()).Text(), R"({"msnm":2,"mtnm":-1,"mtin":0,"msin":0})");
}

TEST(EconomyModels, AnUpgradeIndexOutsideTheLevelsStaysInside) {
    // Three levels, so valid indexes run from 0 to 2: 7 is held at 2, -4 at 0, and text that is no
    // number counts as 0.
    const auto base = std::make_shared<QuobItem>(CatalogItem{}, Shared<QuobItemRecipe>(), UpgradeLevels(3));
    const struct {
        const char* index;
        int current;
        bool hasNext;
    } cases[] = {{"1", 1, true}, {"2", 2, false}, {"7", 2, false}, {"-4", 0, true}, {"many", 0, true}};
    for (const auto& c : cases) {
        const QuobInventoryItem item({.CustomData = {{"UpgradeIndex", c.index}}}, base);
        EXPECT_EQ(item.GetCurrentUpgradeData(), &base->UpgradeData->at(c.current)) << c.index;
        EXPECT_EQ(item.GetNextUpgradeData() != nullptr, c.hasNext) << c.index;
    }
}

TEST(EconomyModels, AnItemInTradingIsNotAmongTheEquipped) {
    // The flags are read without regard to case or surrounding spaces.
    const ItemInstance traded{.CustomData = {{"IsEquipped", " true "}, {"IsInTrading", "True"}}};
    QuobGetInventoryResult inventory;
    inventory.QuobInstances = {std::make_shared<QuobInventoryItem>(traded, nullptr)};
    EXPECT_TRUE(inventory.QuobInstances[0]->Equipped);
    EXPECT_TRUE(inventory.EquippedItems().empty());
    EXPECT_EQ(inventory.IsInTradingItems().size(), 1u);
}

TEST(EconomyModels, RewardsAddUpAndDropExperienceThatIsSwitchedOff) {
    // Five positions: "a" twice, the box, and the two currencies, whose GD amounts are joined as
    // 10 + 5. The second reward's 7 experience is switched off, so 10 remains.
    const RewardObject sum = RewardObject{{"a"}, {}, {{"GD", 10}}, true, 10}.MergeReward(
        RewardObject{{"a"}, {"box"}, {{"ST", 1}, {"GD", 5}}, false, 7});
    EXPECT_EQ(sum.BundledVirtualCurrencies, (Amounts{{"GD", 15}, {"ST", 1}}));
    EXPECT_EQ(sum.GetPositionCount(), 5);
    EXPECT_EQ(sum.Experience(), 10);
}

TEST(EconomyModels, AnAppearanceTextSkipsBrokenPairs) {
    // Spaces and a plus sign are accepted, the empty part, the lone 7 and x:1 are skipped, and the
    // later 0:3 replaces 0:2.
    EXPECT_EQ(ParseAppearance("0:2, 5 : +1,,7,x:1,0:3"), (AppearanceMap{{0, 3}, {5, 1}}));
}

TEST(DateUtils, FormatsSpans) {
    // 51 hours are 2 days and 3 hours. Below, the currency format drops the hour of 61 minutes,
    // and a negative span loses its sign.
    EXPECT_EQ(DateUtils::FormatSpan(51h + 4min + 5s, DateUtils::EventTimerFormat), "02D:03:04:05");
    EXPECT_EQ(DateUtils::FormatSpan(61min + 999ms, DateUtils::CurrencyTimerFormat), "01:00");
    EXPECT_EQ(DateUtils::FormatSpan(-90s, DateUtils::StoreTimerFormat), "00:01:30");
}

}  // namespace
}  // namespace vq
