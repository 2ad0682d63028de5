/*
 * Checks the notification models in memory, with no service involved. A template or a reward
 * delivery is turned into a notification with a fresh ID, typed custom data goes through a
 * template into a notification and is read back, and the configuration object answers for its
 * categories, lifetime and list. The custom data path has a fixed order: set the value, prepare
 * it, build the notification, then read the value back by type.
 */
#include <gtest/gtest.h>

#include <regex>

#include "base/error.h"
#include "protocol/community/notifications.h"

namespace vq {
namespace {

struct Postcard : QuobNotificationCustomData {
    std::string Picture;
    int Stamps = 0;
    RECORD(Postcard, Picture, Stamps);
};

// A reward makes claiming part of the work: read but unclaimed is not done, and claimed but unread
// is not done either. Without a reward, reading alone is enough.
TEST(NotificationModels, NothingIsLeftToDoOnceReadAndAnyRewardClaimed) {
    const struct {
        bool hasReward, read, rewarded, done;
    } cases[] = {
        {false, false, false, false}, {false, true, false, true}, {true, true, false, false},
        {true, false, true, false},   {true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hasReward << c.read << c.rewarded);
        EXPECT_EQ(
            (QuobNotification{.Read = c.read, .HasReward = c.hasReward, .Rewarded = c.rewarded}.ReadAndRewarded()),
            c.done);
    }
}

TEST(NotificationModels, ATemplateOrADeliveryBecomesANewNotification) {
    // The shape of a version 4 UUID in lower case: the third group starts with 4 and the fourth
    // with 8, 9, a or b.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    ProfileNotificationTemplate plain{"Hello", "See you at the lighthouse", std::nullopt, "raw"};
    const QuobNotification note = QuobNotification::FromProfileTemplate(plain);
    EXPECT_TRUE(std::regex_match(note.ID, guid)) << note.ID;
    EXPECT_EQ(note.Title, "Hello");
    EXPECT_EQ(note.Message, "See you at the lighthouse");
    EXPECT_FALSE(note.HasReward);
    EXPECT_EQ(note.CustomRawData, "raw");

    // The same template is used again with only the reward added, so HasReward must follow from
    // the optional being set. The differing ID shows that it belongs to the notification and not
    // to the template.
    plain.RewardObject = RewardObject{.BundledItems = {"treat_apple"}};
    const QuobNotification gift = QuobNotification::FromProfileTemplate(plain);
    EXPECT_TRUE(gift.HasReward);
    EXPECT_EQ(gift.Reward.BundledItems, std::vector<std::string>{"treat_apple"});
    EXPECT_NE(gift.ID, note.ID);

    const QuobNotification delivered = QuobNotification::FromRewardDelivery(
        {RewardDeliveryType::SEND_TO_INBOX, "Level up!", "Here is your prize"}, RewardObject{.ExpirienceValue = 3});
    EXPECT_TRUE(std::regex_match(delivered.ID, guid)) << delivered.ID;
    EXPECT_EQ(delivered.Title, "Level up!");
    EXPECT_EQ(delivered.Message, "Here is your prize");
    EXPECT_TRUE(delivered.HasReward);
    EXPECT_EQ(delivered.Reward.ExpirienceValue, 3);
}

TEST(NotificationModels, TypedCustomDataTravelsCompressedAndReadsBack) {
    ProfileNotificationTemplate sent{"Postcard", "", std::nullopt, "left alone"};
    // Preparing a template that has no custom data must leave its raw text as it was.
    sent.PrepareCustomData();
    EXPECT_EQ(sent.RawCustomData, "left alone") << "without custom data";

    sent.SetCustomData(Postcard{.Picture = "lighthouse", .Stamps = 2});
    sent.PrepareCustomData();
    EXPECT_FALSE(ToJson(sent).AsMap().Contains("CustomData")) << "only the packed form travels";
    const QuobNotification received = QuobNotification::FromProfileTemplate(sent);
    // A plain JSON object would begin with a brace, so this tells the packed form from readable
    // text. GetCustomData has to undo the packing by itself.
    EXPECT_FALSE(received.CustomRawData.starts_with("{")) << "compressed";
    const Postcard card = received.GetCustomData<Postcard>();
    EXPECT_EQ(card.Picture, "lighthouse");
    EXPECT_EQ(card.Stamps, 2);
}

TEST(NotificationModels, TheConfigurationListsCategoriesNotificationsAndTheirLifetime) {
    NotificationsData data;
    EXPECT_EQ(data.GetCategories(), std::vector<std::string>{"ALL"});
    // Reading the categories fills the optional member, so the getter changes the object.
    EXPECT_TRUE(data.Categories.has_value()) << "made on first read";
    // Both lists draw on the same stored categories and differ in the entry put in front.
    EXPECT_EQ(data.GetCategoriesToSelect(), std::vector<std::string>{"undefined"});
    data.SetCategories({"QuobNotificationCategories", {"Gifts", "News"}});
    EXPECT_EQ(data.GetCategories(), (std::vector<std::string>{"ALL", "Gifts", "News"}));
    EXPECT_EQ(data.GetCategoriesToSelect(), (std::vector<std::string>{"undefined", "Gifts", "News"}));

    EXPECT_EQ(data.GetTTL(), -1);
    // The number of seconds counts only once TTL is CUSTOM_VALUE; until then the answer stays -1.
    data.NotificationSecondsTTL = 3600;
    EXPECT_EQ(data.GetTTL(), -1) << "never expired";
    data.TTL = QuobTTL::CUSTOM_VALUE;
    EXPECT_EQ(data.GetTTL(), 3600);

    data.AddNotification({.ID = "welcome"});
    data.AddNotification({.ID = "news"});
    EXPECT_EQ(data.GetNotificationsAsDictionary().at("news").ID, "news");
    // Removal goes by ID, as nothing else is given here.
    data.RemoveNotification({.ID = "welcome"});
    EXPECT_EQ(data.GetNotifications().size(), 1u);
    // Adding a second "news" is accepted; the clash comes to light when the list is turned into a
    // dictionary keyed by ID.
    data.AddNotification({.ID = "news"});
    EXPECT_THROW(data.GetNotificationsAsDictionary(), InputError) << "ids are unique";
}

}  // namespace
}  // namespace vq
