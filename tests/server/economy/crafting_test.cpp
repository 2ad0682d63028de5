/*
 * Crafts and upgrades items for one player and checks what is taken, what is made and what a
 * refusal leaves alone. Each test gets a new cloud and player from the fixture, gives or buys the
 * missing ingredients and then calls Craft or Upgrade by instance id.
 */
#include "protocol/economy/crafting.h"

#include "support/shopper.h"

namespace vq {
namespace {

using namespace ServerFunctions;

// The cloud must stay declared before the player, who is created from it.
struct ServerCrafting : testing::Test {
    TestCloud cloud;
    const Shopper ann = cloud.NewPlayer();

    auto Craft(std::string instance) { return ann.Call(CraftItemFromRecipeMethod, FunctionIDRequest{{}, instance}); }
    auto Upgrade(std::string instance) {
        return ann.Call(UpgradeItemWithNextStateMethod, FunctionIDRequest{{}, instance});
    }
};

TEST_F(ServerCrafting, ACraftSpendsTheRecipeAndReportsWhatItTook) {
    Give(cloud.service, ann, {"craft_feather"});
    const std::string recipe = ann.InstanceOf("recipe_amulet"), crystal = ann.InstanceOf("craft_crystal");
    const int coins = ann.Coins();

    const auto crafted = Craft(recipe);
    EXPECT_EQ(crafted->CraftedInstance.ItemInstanceId, ann.InstanceOf("gear_amulet"));
    // Instances used up whole are listed by id, the recipe first. The feathers are a stack that
    // survives, so they are reported apart as an amount: 2 of 3 are taken and 1 remains.
    EXPECT_EQ(crafted->SpendedInstanesIDs, (std::vector{recipe, crystal}));
    EXPECT_EQ(crafted->ConsumedItems, (Amounts{{ann.InstanceOf("craft_feather"), 2}}));
    EXPECT_EQ(crafted->SpendedCurrencies, (Amounts{{"GD", 25}}));
    EXPECT_EQ(ann.Coins(), coins - 25);
    EXPECT_EQ(ann.Count("craft_feather"), 1);
    EXPECT_EQ(Craft(recipe).Rule(), ErrorCode::ITEM_INSTANCE_NOT_FOUND);
}

TEST_F(ServerCrafting, AFailedCraftSpendsNothing) {
    Give(cloud.service, ann, {"recipe_cake"});
    const std::string before = cloud.Dump();
    EXPECT_EQ(Craft(ann.InstanceOf("recipe_cake")).Rule(), ErrorCode::ITEM_NOT_AVAILABLE) << "apples, but no sugar";
    EXPECT_EQ(Craft(ann.InstanceOf("treat_apple")).Rule(), ErrorCode::RECIPE_NOT_FOUND);
    EXPECT_EQ(Upgrade(ann.InstanceOf("treat_apple")).Rule(), ErrorCode::ITEM_NOT_UPGRADABLE);
    EXPECT_EQ(ann.Call(CraftItemWithoutRecipeMethod, FunctionIDRequest{{}, "recipe_amulet"}).Rule(),
              ErrorCode::NOT_ENOUGH_RIGHTS);
    // One comparison covers all the refusals above, including the cake, where the apples were
    // there to be taken.
    EXPECT_EQ(cloud.Dump(), before);

    Give(cloud.service, ann, {"treat_sugar"});
    EXPECT_TRUE(Craft(ann.InstanceOf("recipe_cake")));
    EXPECT_EQ(ann.Count("recipe_cake"), 2) << "a recipe with uses loses one";
}

TEST_F(ServerCrafting, AnUpgradeTakesNeitherTheItemItselfNorAnEquippedOne) {
    const std::string shoes = ann.InstanceOf("gear_horseshoes");
    EXPECT_EQ(Upgrade(shoes)->UpgradedItem.UpgradeIndex(), 1);
    EXPECT_EQ(ann.Count("craft_iron"), 0);
    // The iron is gone and the player's only horseshoes are the ones being upgraded, which may not
    // serve as their own ingredient.
    EXPECT_FALSE(Upgrade(shoes));
    EXPECT_FALSE(Upgrade("0" + shoes)) << "another spelling of its id";

    const std::string spare = ann.Buy("gear_horseshoes", 150)->Items.at(0).ItemInstanceId;
    // The equipped state comes first because that upgrade must fail and leave the spare in place
    // for the second round, which uses it up.
    for (const bool equipped : {true, false}) {
        ASSERT_TRUE(ann.Call(SetItemEquipStateMethod, FunctionEquipStateRequest{{}, spare, equipped}));
        const auto next = ann.Call(GetItemNextUpgradeStateMethod, FunctionIDRequest{{}, shoes});
        EXPECT_EQ(next->DependencyState.ReadyToGraft(), !equipped);
        EXPECT_EQ(bool(Upgrade(shoes)), !equipped);
    }
    EXPECT_EQ(ann.InstanceOf("gear_horseshoes"), shoes);
    EXPECT_EQ(Upgrade(shoes).Rule(), ErrorCode::MAX_UPGRADE_REACHED);
}

}  // namespace
}  // namespace vq
