/*
 * Tests the notification inbox: listing, reading, claiming, removing and sending, and level
 * rewards that arrive there. The Inbox fixture gives a test a cloud and the player ann, and its
 * static helpers list notifications, find one by title and read the badge. A test typically looks
 * a notification up by title, passes its InstanceID to the next call, then checks the balance, the
 * badge or a dump. The last test needs a cloud with other settings, so it builds its own and
 * borrows a helper.
 */
#include <gmock/gmock.h>

#include "protocol/accounts/levels.h"
#include "protocol/community/notifications.h"
#include "server/cloud/accounts/levels.h"
#include "server/cloud/features.h"
#include "support/shopper.h"

namespace vq {
namespace {

using namespace ServerFunctions;
using testing::ElementsAre;
using testing::Field;

struct Inbox : testing::Test {
    // Declared before ann, because members are built in this order and ann is created from the
    // cloud.
    TestCloud cloud;
    const Shopper ann = cloud.NewPlayer();

    static std::vector<QuobNotification> List(const TestPlayer& player,
                                              NotificationRequest request = NotificationRequest::PROFILE,
                                              std::string category = "ALL") {
        return player.Call(GetNotificationsMethod, FunctionGetNotificationsRequest{{}, request, 100, category})
            ->Notifications;
    }
    // Returns a copy of the first match in the list. A missing title fails the test without
    // stopping it, and the caller goes on with an empty notification.
    static QuobNotification Titled(const TestPlayer& player, std::string_view title) {
        for (QuobNotification& notification : List(player))
            if (notification.Title == title) return notification;
        ADD_FAILURE() << "no notification " << title;
        return {};
    }
    static int Badge(const TestPlayer& player) { return player.Call(GetNotificationBadgeMethod)->Count; }
};

TEST_F(Inbox, ANewPlayerReadsTheNewsAndClaimsTheWelcomeGiftOnce) {
    EXPECT_THAT(List(ann), ElementsAre(Field(&QuobNotification::Title, "Welcome to Vosqueth!"),
                                       Field(&QuobNotification::Title, "Season 1 has begun")))
        << "newest first";
    // The profile's list above holds the global news too. GLOBAL narrows it to the news, and the
    // category to the gift.
    EXPECT_THAT(List(ann, NotificationRequest::GLOBAL),
                ElementsAre(Field(&QuobNotification::Title, "Season 1 has begun")));
    EXPECT_THAT(List(ann, NotificationRequest::PROFILE, "Gifts"),
                ElementsAre(Field(&QuobNotification::Title, "Welcome to Vosqueth!")));
    EXPECT_EQ(Badge(ann), 2);

    const QuobNotification news = Titled(ann, "Season 1 has begun");
    // Reading takes the news off the badge, from 2 to 1. The claim below takes off the gift as
    // well, since claiming also marks it as read.
    EXPECT_TRUE(ann.Call(ReadNotificationMethod, FunctionIDRequest{{}, news.InstanceID})->Notification.Read);
    EXPECT_EQ(Badge(ann), 1);

    const QuobNotification gift = Titled(ann, "Welcome to Vosqueth!");
    ASSERT_TRUE(gift.HasReward);
    // Taken before the claim, so the checks measure the gain of 250 coins and one apple, whatever
    // a new player starts with.
    const int coins = ann.Coins(), apples = ann.Count("treat_apple");
    const auto claimed = ann.Call(ClaimNotificationRewardMethod, FunctionIDRequest{{}, gift.InstanceID});
    ASSERT_TRUE(claimed);
    EXPECT_TRUE(claimed->Notification.Read && claimed->Notification.Rewarded);
    EXPECT_EQ(claimed->RewardResult.OriginReward->BundledVirtualCurrencies.ValueOr("GD", 0), 250u);
    EXPECT_EQ(ann.Coins(), coins + 250);
    EXPECT_EQ(ann.Count("treat_apple"), apples + 1);
    EXPECT_EQ(Badge(ann), 0);

    EXPECT_TRUE(ann.Call(RemoveNotificationMethod, FunctionIDRequest{{}, news.InstanceID}));
    EXPECT_THAT(List(ann), ElementsAre(Field(&QuobNotification::Title, "Welcome to Vosqueth!")));
    EXPECT_THAT(LedgerFaults(cloud.service), testing::IsEmpty());
}

TEST_F(Inbox, RefusedRequestsChangeNothing) {
    const Shopper bob = cloud.NewPlayer();
    const QuobNotification gift = Titled(ann, "Welcome to Vosqueth!");
    // Claimed before the dump is taken, to prepare the second claim in the table.
    ASSERT_TRUE(ann.Call(ClaimNotificationRewardMethod, FunctionIDRequest{{}, gift.InstanceID}));
    const QuobNotification news = Titled(ann, "Season 1 has begun");
    const QuobNotification bobsGift = Titled(bob, "Welcome to Vosqueth!");
    const std::string before = cloud.Dump();

    // A plain note from one player to another is allowed, as the next test shows, but one with a
    // reward needs more rights.
    const FunctionSendNotificationToProfileRequest rewarded{
        {}, bob.id, {"Free gold", "For you", RewardObject{.BundledVirtualCurrencies = {{"GD", 1000}}}, ""}};
    // Each case keeps only the error of its call. UNKNOWN as the rule means that a refusal is
    // enough and its rule is not compared.
    const struct {
        const char* what;
        Outcome<Json> outcome;
        ErrorCode rule;
    } cases[] = {
        {"another's read",
         {ann.CallWith(ReadNotificationMethod, ToJson(FunctionIDRequest{{}, bobsGift.InstanceID})).error},
         ErrorCode::NOTIFICATION_NOT_FOUND},
        {"another's claim",
         {ann.CallWith(ClaimNotificationRewardMethod, ToJson(FunctionIDRequest{{}, bobsGift.InstanceID})).error},
         ErrorCode::NOTIFICATION_NOT_FOUND},
        {"another's removal",
         {ann.CallWith(RemoveNotificationMethod, ToJson(FunctionIDRequest{{}, bobsGift.InstanceID})).error},
         ErrorCode::NOTIFICATION_NOT_FOUND},
        {"a second claim",
         {ann.CallWith(ClaimNotificationRewardMethod, ToJson(FunctionIDRequest{{}, gift.InstanceID})).error},
         ErrorCode::ALREADY_REWARDED},
        {"a claim of no reward",
         {ann.CallWith(ClaimNotificationRewardMethod, ToJson(FunctionIDRequest{{}, news.InstanceID})).error},
         ErrorCode::ALREADY_REWARDED},
        {"a reward sent by a player",
         {ann.CallWith(SendNotificationToProfileMethod, ToJson(rewarded)).error},
         ErrorCode::NOT_ENOUGH_RIGHTS},
        {"a title notification sent by a player",
         {ann.CallWith(SendNotificationMethod, ToJson(FunctionSendNotificationRequest{{}, "welcome_gift"})).error},
         ErrorCode::UNKNOWN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.outcome);
        if (c.rule != ErrorCode::UNKNOWN) {
            EXPECT_EQ(c.outcome.Rule(), c.rule) << c.outcome.error->Message;
        }
    }
    EXPECT_EQ(cloud.Dump(), before);
}

TEST_F(Inbox, APlayerWritesToAnotherAndAnOperatorAttachesARewardThatCanBeGranted) {
    const Shopper bob = cloud.NewPlayer();
    ASSERT_TRUE(ann.Call(SendNotificationToProfileMethod,
                         FunctionSendNotificationToProfileRequest{{}, bob.id, {"Race?", "At the windmill", {}, "{}"}}));
    const QuobNotification note = Titled(bob, "Race?");
    EXPECT_FALSE(note.HasReward);
    EXPECT_EQ(note.CustomRawData, "{}");

    const TestPlayer boss = cloud.NewOperator();
    // The operator may attach rewards, so the three refusals that follow concern the reward
    // itself: an unknown item, an amount of zero, and nothing at all.
    const auto send = [&](RewardObject reward) {
        return boss.Call(SendNotificationToProfileMethod,
                         FunctionSendNotificationToProfileRequest{{}, bob.id, {"Sorry", "For the outage", reward, ""}});
    };
    EXPECT_EQ(send({.BundledItems = {"no_such_item"}}).Rule(), ErrorCode::INVALID_INPUT);
    EXPECT_EQ(send({.BundledVirtualCurrencies = {{"GD", 0}}}).Rule(), ErrorCode::INVALID_INPUT);
    EXPECT_EQ(send({}).Rule(), ErrorCode::INVALID_INPUT) << "an empty reward";
    ASSERT_TRUE(send({.BundledVirtualCurrencies = {{"GD", 40}}}));
    // Read after the sending, so the 40 coins have to come from the claim.
    const int coins = bob.Coins();
    EXPECT_TRUE(bob.Call(ClaimNotificationRewardMethod, FunctionIDRequest{{}, Titled(bob, "Sorry").InstanceID}));
    EXPECT_EQ(bob.Coins(), coins + 40);
}

TEST(InboxDelivery, ALevelsRewardWaitsInTheInboxWhenTheTableSaysSo) {
    TestCloud cloud([](server::Features& features) {
        // This is a copy, so the new delivery takes effect only once the table is provided again.
        ProfileLevelTable table = features.Get<ProfileLevelTable>();
        table.RewardDelivery = {RewardDeliveryType::SEND_TO_INBOX, "Level up!", "Here is your prize"};
        features.Provide(std::move(table));
    });
    const Shopper ann = cloud.NewPlayer();
    const int coins = ann.Coins();
    // 100 experience is enough for a level whose reward is 100 coins. The balance must stay as it
    // was until ann claims the notification, which is found by the title set in the table.
    cloud.service.Administer([&](server::Call& call) { server::AddExperience(call, ann.id, 100); });
    EXPECT_EQ(ann.Coins(), coins);
    const QuobNotification prize = Inbox::Titled(ann, "Level up!");
    EXPECT_EQ(prize.Reward.BundledVirtualCurrencies.ValueOr("GD", 0), 100u);
    EXPECT_TRUE(ann.Call(ClaimNotificationRewardMethod, FunctionIDRequest{{}, prize.InstanceID}));
    EXPECT_EQ(ann.Coins(), coins + 100);
}

}  // namespace
}  // namespace vq
