/*
 * Covers buying from the stores: prices and refusals, repeated requests, packs, limits per period,
 * level conditions and special offers. The player ann does the buying, and the operator host makes
 * the calls that a player may not. Limits depend on the player's time zone, which reaches the
 * server through Limit and not through a purchase, so tests call Limit before they buy. The
 * expected dates are all worked out from the clock's starting time.
 */
#include "protocol/accounts/levels.h"
#include "protocol/economy/store_settings.h"
#include "support/shopper.h"

namespace vq {
namespace {

using namespace ServerFunctions;
using namespace std::chrono_literals;

const std::string kGlobal(StoresContainer::GLOBAL_OFFER_STORE_ID);
const std::string kGranted(StoresContainer::PROFILE_OFFER_STORE_ID);

/// Its clock starts at noon on Wednesday, 4 March 2026.
struct ServerStore : testing::Test {
    TestCloud cloud;
    const Shopper ann = cloud.NewPlayer();
    const Shopper host = cloud.NewOperator();

    // Asks for the item as a player in the given zone, an offset from UTC. The zone outlasts the
    // call and applies to the purchases that follow. Suits only items with a limit, since value()
    // throws without one.
    StoreLimitationInfo Limit(std::string item, Duration zone, std::string store = "market") {
        const FunctionStoreItemRequest request{{{{}, int(zone.count())}, store}, item};
        return ann.Call(GetStoreItemByIDMethod, request)->Limitation.value();
    }
    std::vector<std::string> Offers() {
        std::vector<std::string> items;
        // The answer needs a name: iterating over the Offers of a temporary would leave the loop
        // reading a destroyed object.
        const auto answer = ann.Call(GetSpecialOffersMethod);
        for (const QuobSpecialOffer& offer : answer->Offers) items.push_back(offer.ItemID);
        return items;
    }
    // Buys until the first refusal of whatever kind. The count therefore measures the limit only
    // while the player can still pay 15 coins a time.
    int BuyAllSugar() {
        int bought = 0;
        while (ann.Buy("treat_sugar", 15, "market")) ++bought;
        return bought;
    }
};

TEST_F(ServerStore, APurchaseSentAgainOnItsRequestIdIsBoughtOnceAndAnsweredAlike) {
    Give(cloud.service, ann, {}, 1000);
    const Shopper bob = cloud.NewPlayer();
    Give(cloud.service, bob, {}, 1000);
    const PurchaseItemRequest chest{std::string(CatalogKeys::Items), "box_wooden", "GD", 60, "market"};
    // Goes below Buy to the raw request, so that the test chooses the request id and can compare
    // whole response bodies.
    const auto send = [&](const TestPlayer& player, std::string id) {
        return cloud.service.Handle({ServiceCalls::PurchaseItem.Path(), player.ticket, ToJson(chest).Text(), id});
    };
    const int coins = ann.Coins(), chests = ann.Count("box_wooden"), bobs = bob.Count("box_wooden");
    const CloudResponse first = send(ann, "purchase-1");
    ASSERT_EQ(first.status, CloudResponse::kOk) << first.body;
    EXPECT_EQ(send(ann, "purchase-1").body, first.body);
    // Sent a third time because the stored answer must survive being used once.
    EXPECT_EQ(send(ann, "purchase-1").body, first.body);
    EXPECT_EQ(ann.Count("box_wooden"), chests + 1);
    EXPECT_EQ(ann.Coins(), coins - 60);

    EXPECT_EQ(send(bob, "purchase-1").status, CloudResponse::kOk);
    EXPECT_EQ(bob.Count("box_wooden"), bobs + 1) << "another player's id is their own";
    EXPECT_EQ(send(ann, "purchase-2").status, CloudResponse::kOk);
    EXPECT_EQ(ann.Count("box_wooden"), chests + 2) << "another id is another purchase";
    // One hour past the day for which answers are kept, so the old id now buys again.
    cloud.clock.Advance(25h);
    EXPECT_EQ(send(ann, "purchase-1").status, CloudResponse::kOk);
    EXPECT_EQ(ann.Count("box_wooden"), chests + 3) << "an answer is kept for a day";
}

TEST_F(ServerStore, RefusedPurchaseChangesNothing) {
    // Leaves exactly 130 coins. Prices such as 160, 450 and 700 are then out of reach, while 10,
    // 15, 80, 100 and 120 are affordable, so a refusal at one of those has another cause than
    // money.
    ASSERT_TRUE(ann.Call(SubtractProfileCurrencyMethod, FunctionChangeCurrencyRequest{{}, "GD", ann.Coins() - 130}));
    const struct {
        const char* item;
        int price;
        std::string store;
        const char* currency;
        // The expected codes also fix the order of the checks. The ice dragon costs 400 and the
        // player has 130, yet its code is not InsufficientFunds, because an offer that is not open
        // to her is refused before her coins are counted.
        ServiceCode code;
    } cases[] = {
        {"wing_phoenix", 700, "items", "GD", ServiceCode::InsufficientFunds},
        {"box_golden", 450, "market", "GD", ServiceCode::InsufficientFunds},
        {"pack_welcome", 160, kGranted, "GD", ServiceCode::InsufficientFunds},
        {"wing_phoenix", 1, "items", "GD", ServiceCode::WrongPrice},
        {"wing_phoenix", -700, "items", "GD", ServiceCode::WrongPrice},
        {"wing_phoenix", 0, "items", "ST", ServiceCode::WrongPrice},
        {"pack_smith", 80, "", "GD", ServiceCode::WrongPrice},
        {"treat_sugar", 15, "", "GD", ServiceCode::WrongPrice},
        {"com.Corvantis.Quellaris.magfire", 0, "", "GD", ServiceCode::WrongPrice},
        {"no_such_item", 100, "items", "GD", ServiceCode::ItemNotFound},
        {"treat_apple", 10, "pets", "GD", ServiceCode::ItemNotFound},
        {"treat_apple", 10, "no_such_store", "GD", ServiceCode::UnknownError},
        {"gear_amulet", 120, "champions", "GD", ServiceCode::UnknownError},
        {"dragon_ice", 400, kGranted, "GD", ServiceCode::UnknownError},
        {"avatar_starlight", 700, kGlobal, "GD", ServiceCode::UnknownError},
    };
    // Taken after the coins were spent down, so that only the refused purchases lie between the
    // two dumps.
    const std::string before = cloud.Dump();
    for (const auto& c : cases) EXPECT_EQ(ann.Buy(c.item, c.price, c.store, c.currency).Code(), c.code) << c.item;
    EXPECT_EQ(cloud.Dump(), before);
}

TEST_F(ServerStore, WhatTheHorseWearsIsSoldOnceAndTheStartingOutfitNotAtAll) {
    ASSERT_TRUE(ann.Buy("mane_curly", 120, "items"));
    ASSERT_TRUE(ann.Buy("avatar_jingle", 450, "avatars"));
    const std::string before = cloud.Dump();
    const struct {
        const char* item;
        int price;
        const char* store;
        // Ownership is decided before store and price: the classic outfit is on no shelf, yet the
        // answer is AlreadyOwned and not ItemNotFound or WrongPrice.
        ServiceCode code;
    } refused[] = {
        {"mane_curly", 120, "items", ServiceCode::AlreadyOwned},
        {"avatar_jingle", 450, "avatars", ServiceCode::AlreadyOwned},
        // Every rider starts with it, and no store has it.
        {"avatar_classic", 100, "avatars", ServiceCode::AlreadyOwned},
        {"avatar_classic", 100, "", ServiceCode::AlreadyOwned},
    };
    for (const auto& c : refused) EXPECT_EQ(ann.Buy(c.item, c.price, c.store).Code(), c.code) << c.item;
    EXPECT_EQ(cloud.Dump(), before);
    // Treats are had again and again.
    EXPECT_TRUE(ann.Buy("treat_apple", 10, "market"));
}

TEST_F(ServerStore, APackYieldsItselfAndItsContentsOnceHoweverOftenTheLastStepIsReplayed) {
    const int coins = ann.Coins(), stardust = ann.Currency("ST").Value;
    const std::vector<ItemInstance> items = ann.Buy("pack_picnic", 60, kGlobal)->Items;
    // The pack comes first, followed by its four contents. Only the pack carries the price; the
    // contents have an empty currency, so adding up the answer does not charge twice.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].ItemId, "pack_picnic");
    EXPECT_EQ(items[0].UnitPrice, 60u);
    EXPECT_EQ(items[1].UnitCurrency, "");

    const FunctionValidateStorePurchaseRequest after{{{{}, kGlobal}, "pack_picnic"}, true};
    // Each replay reports the 2 stardust again, but the balance below has grown by 2 and not by 4.
    for (int replay = 0; replay < 2; ++replay) {
        EXPECT_EQ(ann.Call(PostStorePurchaseProccessMethod, after)->PurchasedCurrencies, (Amounts{{"ST", 2}}));
    }
    EXPECT_EQ(ann.Coins(), coins - 60);
    EXPECT_EQ(ann.Currency("ST").Value, stardust + 2);
    // The pack's apples join the instance that the player started with: 3 uses and 2 more make one
    // instance of 5.
    EXPECT_EQ(ann.InstancesOf("treat_apple").size(), 1u);
    EXPECT_EQ(ann.Count("treat_apple"), 5);
}

TEST_F(ServerStore, APeriodFollowsThePlayersCalendarAndIsFixedByItsFirstPurchase) {
    // Noon UTC is 02:00 on the 5th at +14, so the next local midnight begins the 6th, which is
    // 10:00 UTC on the 5th.
    EXPECT_EQ(Limit("treat_sugar", 500h).ResetLimitDate, ParseDate("2026-03-05T10:00:00Z")) << "clamped to 14 hours";
    // The golden box has a weekly limit: it resets as Monday the 9th begins, and midnight at -5 is
    // 05:00 UTC.
    EXPECT_EQ(Limit("box_golden", -5h).ResetLimitDate, ParseDate("2026-03-09T05:00:00Z"));
    // Nothing has been bought yet, so the zone may still change the period. Midnight at +3 is
    // 21:00 UTC, and the purchases below fix it there.
    EXPECT_EQ(Limit("treat_sugar", 3h).ResetLimitDate, ParseDate("2026-03-04T21:00:00Z"));
    EXPECT_EQ(BuyAllSugar(), 3);

    // At +13 a new period would end at 11:00 UTC on the 5th, but the one already begun keeps its
    // date.
    const StoreLimitationInfo limit = Limit("treat_sugar", 13h);
    EXPECT_EQ(limit.LeftQuantity, 0);
    EXPECT_EQ(limit.ResetLimitDate, ParseDate("2026-03-04T21:00:00Z"));
    const FunctionStoreItemRequest sugar{{{{ann.id}}, "market"}, "treat_sugar"};
    EXPECT_EQ(ann.Call(PreStorePurchaseProccessMethod, sugar).Rule(), ErrorCode::STORE_ITEM_NOT_AVAILABLE);

    // Noon plus 9 hours is 21:00 UTC. One millisecond earlier the limit still holds; at the moment
    // itself it is lifted.
    cloud.clock.Advance(9h - 1ms);
    EXPECT_EQ(BuyAllSugar(), 0);
    cloud.clock.Advance(1ms);
    EXPECT_EQ(BuyAllSugar(), 3);

    // The request names ann in both calls, so it is the caller's rights that decide: she may not
    // lift her own limit.
    EXPECT_FALSE(ann.Call(RevokeStoreItemLimitationMethod, sugar));
    EXPECT_TRUE(host.Call(RevokeStoreItemLimitationMethod, sugar));
    EXPECT_EQ(BuyAllSugar(), 3);
}

TEST_F(ServerStore, ChasingMidnightAroundTheWorldGivesNoExtraDays) {
    int bought = 0;
    // The zone moves back an hour whenever the clock moves on one, so it is 23:00 for the player
    // in all ten rounds. If each new zone began a new day, she could buy 30 instead of two days' 3
    // each.
    for (int hour = 0; hour < 10; ++hour) {
        // Called only to tell the server the new zone; the answer is not needed.
        Limit("treat_sugar", std::chrono::hours(11 - hour));
        bought += BuyAllSugar();
        cloud.clock.Advance(1h);
    }
    EXPECT_EQ(bought, 6) << "the 4th and the 5th of March";
}

TEST_F(ServerStore, AStoreOpensAtItsLevelAndAnAllTimeLimitNeverResets) {
    const auto titles = [&] { return ann.Call(GetAllStoreTitlesMethod)->StoreTitles.size(); };
    const size_t before = titles();
    // Enough experience to pass the level of the champions store, which then adds one title to the
    // list.
    ASSERT_TRUE(host.Call(AddExperienceToPlayerMethod, FunctionAddExpRequest{{ann.id}, 100'000}));
    EXPECT_EQ(titles(), before + 1);

    EXPECT_TRUE(ann.Buy("gear_amulet", 120, "champions"));
    // A limit for all time still has a reset date, but one more than a century away.
    EXPECT_GT(Limit("gear_amulet", 0h, "champions").ResetLimitDate, cloud.clock.Now() + std::chrono::years(100));
    EXPECT_FALSE(ann.Buy("gear_amulet", 120, "champions"));
}

TEST_F(ServerStore, OffersAreBoughtOnceAndRunOut) {
    using Items = std::vector<std::string>;
    EXPECT_EQ(Offers(), (Items{"pack_picnic", "pack_welcome"}));
    EXPECT_TRUE(ann.Buy("pack_picnic", 60, kGlobal));
    EXPECT_FALSE(ann.Buy("pack_picnic", 60, kGlobal));

    const FunctionIDRequest dragon{{ann.id}, "dragon_ice"};
    // Naming her own id does not help: granting offers is reserved for the operator.
    EXPECT_EQ(ann.Call(GrantSpecialOfferToProfileMethod, dragon).Rule(), ErrorCode::NOT_ENOUGH_RIGHTS);
    EXPECT_TRUE(host.Call(GrantSpecialOfferToProfileMethod, dragon));
    EXPECT_EQ(host.Call(GrantSpecialOfferToProfileMethod, dragon).Rule(), ErrorCode::OFFER_ALREADY_GRANTRED);
    EXPECT_TRUE(ann.Buy("dragon_ice", 400, kGranted));
    EXPECT_FALSE(ann.Buy("dragon_ice", 400, kGranted));

    EXPECT_TRUE(host.Call(StartSpecialOfferMethod, FunctionIDRequest{{}, "avatar_starlight"}));
    // The picnic pack and the ice dragon have been bought, so only the new offer and the welcome
    // pack remain, the store-wide one first.
    EXPECT_EQ(Offers(), (Items{"avatar_starlight", "pack_welcome"}));
    cloud.clock.Advance(72h);
    EXPECT_EQ(Offers(), Items{});
    EXPECT_FALSE(ann.Buy("pack_welcome", 160, kGranted));

    // Ending and restarting the offer clears the memory of the earlier purchase, which had blocked
    // a second one.
    EXPECT_TRUE(host.Call(StopSpecialOfferMethod, FunctionIDRequest{{}, "pack_picnic"}));
    EXPECT_TRUE(host.Call(StartSpecialOfferMethod, FunctionIDRequest{{}, "pack_picnic"}));
    EXPECT_TRUE(ann.Buy("pack_picnic", 60, kGlobal)) << "a new run is a new offer";
}

}  // namespace
}  // namespace vq
