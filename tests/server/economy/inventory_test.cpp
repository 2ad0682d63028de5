/*
 * Exercises a player's item instances: using them up, wearing them, claiming them and giving them
 * back. The fixture builds a cloud and one new player for each test, and its helpers wrap the
 * calls that the tests repeat most. Success is judged by the answers and by later queries, while
 * refusals are also judged by comparing a dump of the whole cloud from before and after. Tests
 * about lifetimes step the cloud's clock by hand.
 */
#include "protocol/accounts/account.h"
#include "protocol/accounts/profile_data.h"
#include "support/shopper.h"

namespace vq {
namespace {

using namespace ServerFunctions;
using namespace std::chrono_literals;

struct ServerInventory : testing::Test {
    // Must stay above ann: members are initialised in order of declaration, and ann is made by
    // this cloud.
    TestCloud cloud;
    const Shopper ann = cloud.NewPlayer();

    // Passes the count on unchecked, so that zero and negative numbers reach the server too.
    auto Consume(std::string instance, int count) {
        return ann.Call(ConsumeItemMethod, FunctionModifyUsesRequest{{}, instance, count});
    }
    // The request that puts an item on is GetItemByInventoryIDMethod, whatever its name suggests.
    // The assertion leaves only this helper when it fails, so the calling test still runs on.
    void Wear(std::string_view item) {
        ASSERT_TRUE(ann.Call(GetItemByInventoryIDMethod, FunctionKeyRequest{{}, ann.InstanceOf(item)}));
    }
    // Only one key is asked for, so the first entry is its value. A key without a value comes back
    // as nullopt, distinct from an empty string.
    std::optional<std::string> Look(std::string key) {
        const auto answer = ann.Call(GetProfilesDataMethod, FunctionKeysRequest{{}, {key}});
        return answer->Data.empty() ? std::nullopt : std::optional(answer->Data.begin()->second.Value);
    }
};

TEST_F(ServerInventory, TheLastUseDeletesTheInstance) {
    const std::string apples = ann.InstanceOf("treat_apple");
    // A new player has three uses in one instance: 3 - 1 leaves 2, and taking those 2 removes the
    // instance.
    EXPECT_EQ(Consume(apples, 1)->UpdatedInstance.value().RemainingUses, 2);
    const auto last = Consume(apples, 2);
    EXPECT_EQ(last->UpdatedUsesCount, 0);
    EXPECT_FALSE(last->UpdatedInstance);

    Give(cloud.service, ann, {"treat_apple"});
    EXPECT_EQ(Consume(apples, 1).Rule(), ErrorCode::ITEM_INSTANCE_NOT_FOUND) << "a replay must not reach the new apple";
}

TEST_F(ServerInventory, RefusedRequestsChangeNothing) {
    const Shopper bob = cloud.NewPlayer();
    const std::string apples = ann.InstanceOf("treat_apple"), shoes = ann.InstanceOf("gear_horseshoes");
    const std::string before = cloud.Dump();

    // With three uses held, 4 is one too many. INT32_MIN has no positive counterpart in an int, so
    // a check that negates the count would miss it.
    for (const int count : {0, -1, 4, INT32_MIN}) EXPECT_FALSE(Consume(apples, count)) << count;
    EXPECT_FALSE(Consume(shoes, 1));
    EXPECT_FALSE(Consume(bob.InstanceOf("treat_apple"), 1));
    EXPECT_FALSE(ann.Call(ModifyItemUsesMethod, FunctionModifyUsesRequest{{}, apples, 5}));
    EXPECT_FALSE(ann.Call(SetItemEquipStateMethod, FunctionEquipStateRequest{{}, apples, true}));
    for (const char* key : {"UpgradeIndex", "TimerUnlock", "IsEquipped", "IsInTrading", ""})
        EXPECT_FALSE(ann.Call(UpdateInventoryItemDataMethod, FunctionUpdateItemDataRequest{{}, shoes, key, "2"}))
            << key;
    // One owned and one unknown instance in the same list: the request must fail as a whole, with
    // the shoes still held.
    EXPECT_FALSE(ann.Call(RemoveInventoryItemsFromProfileMethod, FunctionRevokeItemsRequest{{}, {shoes, "nothing"}}));
    EXPECT_FALSE(bob.Call(RemoveInventoryItemsFromProfileMethod, FunctionRevokeItemsRequest{{ann.id}, {shoes}}));
    EXPECT_FALSE(bob.Call(GetItemByInventoryIDMethod, FunctionKeyRequest{{}, ann.InstanceOf("Body1")}));
    EXPECT_EQ(cloud.Dump(), before);
}

TEST_F(ServerInventory, ACloverWiltsAfterADay) {
    const std::string clover = ann.Buy("gear_clover", 30)->Items.at(0).ItemInstanceId;
    // The last second of the clover's day still counts; at exactly 24 hours it is gone and can no
    // longer be addressed.
    cloud.clock.Advance(24h - 1s);
    EXPECT_TRUE(ann.Call(SetItemEquipStateMethod, FunctionEquipStateRequest{{}, clover, true}));
    cloud.clock.Advance(1s);
    EXPECT_EQ(ann.Count("gear_clover"), 0);
    EXPECT_FALSE(ann.Call(SetItemEquipStateMethod, FunctionEquipStateRequest{{}, clover, false}));
}

TEST_F(ServerInventory, APlayerClaimsTheLavaRewardOnceAndNothingElse) {
    const std::string lava = "com.Corvantis.Quellaris.magfire";
    const auto claim = [&](std::vector<std::string> items) {
        return ann.Call(GrantItemsToProfileMethod, GrantItemsToProfileRequest{{}, items});
    };
    EXPECT_EQ(claim({lava, "wing_phoenix"}).Rule(), ErrorCode::NOT_ENOUGH_RIGHTS);
    // Naming the reward twice in one request is already a second claim. The next claim succeeds,
    // so neither refused request has used up the right to it.
    EXPECT_EQ(claim({lava, lava}).Rule(), ErrorCode::ALREADY_REWARDED);
    EXPECT_TRUE(claim({lava}));
    EXPECT_TRUE(
        ann.Call(RemoveInventoryItemsFromProfileMethod, FunctionRevokeItemsRequest{{}, {ann.InstanceOf(lava)}}));
    // Giving the instance back does not reopen the claim, so holding no such item is not enough to
    // earn it again.
    EXPECT_EQ(claim({lava}).Rule(), ErrorCode::ALREADY_REWARDED);

    EXPECT_TRUE(cloud.NewOperator().Call(GrantItemsToProfileMethod, GrantItemsToProfileRequest{{ann.id}, {"pet_owl"}}));
    EXPECT_EQ(ann.Count("pet_owl"), 1);
}

TEST_F(ServerInventory, WearingAndClearingRewriteTheLook) {
    Give(cloud.service, ann, {"horn_spiral", "avatar_ember", "avatar_zebra"});
    const auto clear = [&](std::string slot) { return ann.Call(SetItemVoidMethod, FunctionKeyRequest{{}, slot}); };

    // A treat can be worn without touching the look, and an empty slot name is accepted as nothing
    // to clear, but an unknown name is refused.
    Wear("treat_apple");
    EXPECT_TRUE(clear(""));
    EXPECT_FALSE(clear("Tail"));
    EXPECT_EQ(Look("mesh"), std::nullopt);

    Wear("horn_spiral");
    // The look is a list of slot:index pairs; slot 2 is the horn's, and nothing else is written
    // yet.
    EXPECT_EQ(Look("mesh"), "2:0");
    EXPECT_EQ(Look("mat"), std::nullopt);

    Wear("avatar_ember");
    EXPECT_EQ(Look("mesh"), "0:2,1:5,2:0,3:3,6:3,7:0,8:0,9:0");
    EXPECT_EQ(Look("mat"), "1:6,3:6");

    Wear("avatar_zebra");
    Wear("Body3");
    // Slot names work in either case shown. Clearing leaves the pairs for slots 2 and 3 in the
    // look instead of dropping them, and Body3 supplies the 0:3 of the materials.
    EXPECT_TRUE(clear("Horn") && clear("wing"));
    EXPECT_EQ(Look("mesh"), "0:0,1:3,2:2,3:0,6:0,7:0,8:0,9:0") << "a coat shows on the classic body";
    EXPECT_EQ(Look("mat"), "0:3,1:2,3:6");
}

TEST_F(ServerInventory, ADeletedAccountLeavesNothingBehind) {
    ASSERT_TRUE(ann.Buy("treat_sugar", 15, "market"));
    ASSERT_TRUE(ann.Call(DeleteMasterPlayerAccountMethod));
    EXPECT_EQ(cloud.Dump().find(ann.id), std::string::npos);
}

}  // namespace
}  // namespace vq
