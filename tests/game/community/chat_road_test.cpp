/*
 * Sends chat messages and claims an inbox gift through the real service, once per transport. The
 * signed-in player uses the client modules while bob calls server functions directly, so what one
 * sends is checked in the other's view. Answers and polls arrive only as the game plays, hence the
 * waits with Await and PlayUntil. The badge checks read a count, act, and read it again.
 */
#include "game/community/chat/chat_instance.h"
#include "game/community/notifications/quob_notification_module.h"
#include "server/cloud/accounts/display_names.h"
#include "support/online_game.h"

namespace vq {
namespace {

class ChatRoad : public testing::TestWithParam<Transport> {
protected:
    ChatRoad() {
        // Gives bob his name on the server, because a tag is later expected to carry it.
        game.Service().Administer([&](server::Call& call) { server::SetDisplayName(call, bob.id, "Bob"); });
    }

    // Comes before the modules and bob, which are taken from it.
    SignedInGame game{GetParam()};
    QuobChatModule& chat = QuobModule::Get<QuobChatModule>();
    const TestPlayer bob = game.NewPlayer();
    const Tracked listener;
};

TEST_P(ChatRoad, EachOnesTextTagAndStickerShowOnceInTheOthersViewWithinAPoll) {
    const std::unique_ptr<ChatInstance> global = chat.GetOrCreateChat(ChatTitle::GLOBAL);
    std::vector<ChatMessage> seen;
    global->OnNewMessage.Add(&listener, [&](const ChatMessage& message) { seen.push_back(message); });
    global->Load();
    // Waits for the history, so that its length can be the base for the count at the end.
    ASSERT_TRUE(game.PlayUntil([&] { return global->CacheMessages().has_value(); }));
    const size_t history = global->CacheMessages()->size();

    const std::string self = game.Self().id;
    FunctionSendChatMessageRequest text{.ChatID = global->ChatID(), .ContentType = MessageContent::MESSAGE};
    // The receiver of a public message comes back as its tagged profile.
    text.ReceiverProfileID = self;
    text.MessageBody = "hello there";
    ASSERT_TRUE(bob.Call(ServerFunctions::SendMessageToChatMethod, text));
    FunctionSendChatMessageRequest sticker{.ChatID = global->ChatID(), .ContentType = MessageContent::STICKER};
    sticker.StickerID = "sticker_gg";
    ASSERT_TRUE(bob.Call(ServerFunctions::SendMessageToChatMethod, sticker));
    // Accepts more than two, so a duplicate does not run into the time limit but fails the exact
    // count below. Playing on gives later polls the chance to deliver one.
    ASSERT_TRUE(game.PlayUntil([&] { return seen.size() >= 2; }, 1.5));
    game.Play(1.5);
    ASSERT_EQ(seen.size(), 2u) << "each once";
    EXPECT_EQ(seen[0].TaggedProfile.value().ProfileID, self);
    EXPECT_EQ(seen[1].ContentType, MessageContent::STICKER);

    EXPECT_TRUE(game.Await<QuobSendChatMessageResult>([&](auto done) {
                        global->SendMessage({{.TaggedProfileID = bob.id}, "hi"}, done);
                    })
                    .IsSuccess);
    // A successful send does not show the message by itself; it arrives with a poll like the
    // others.
    ASSERT_TRUE(game.PlayUntil([&] { return seen.size() == 3; }, 1.5)) << "the sender's own, from the poll";
    // Asks for a single message and gets the newest.
    const auto read =
        bob.Call(ServerFunctions::GetMessagesFromChatMethod, GetChatMessagesRequest{{}, global->ChatID(), 1});
    EXPECT_EQ(read->Messages.at(0).ContentRawData, "hi");
    EXPECT_EQ(read->Messages.at(0).TaggedProfile.value().DisplayName, "Bob");
    // Two from bob and one of the player's own, on top of the history.
    EXPECT_EQ(global->CacheMessages()->size(), history + 3);

    global->Dispose();
    EXPECT_FALSE(global->IsPolling());
}

TEST_P(ChatRoad, APrivateMessageCountsInTheBadgeUntilTheDialogIsOpened) {
    const std::string self = game.Self().id;
    // The id is built from both profile ids, and opening the dialog from the other side must lead
    // to the same one.
    FunctionSendChatMessageRequest text{.ChatID = PrivateChatID(bob.id, self), .ContentType = MessageContent::MESSAGE};
    text.InterlocutorProfileID = self;
    text.MessageBody = "psst";
    ASSERT_TRUE(bob.Call(ServerFunctions::SendMessageToChatMethod, text));
    EXPECT_EQ(game.Await<QuobBadgeResult>([&](auto done) { chat.GetProfileDialogBadge(done); }).Count, 1);

    const std::unique_ptr<ChatInstance> dialog = chat.GetOrCreatePrivateChatWithProfile(bob.id);
    EXPECT_EQ(dialog->ChatID(), text.ChatID);
    dialog->Load();
    ASSERT_TRUE(game.PlayUntil([&] { return dialog->CacheMessages().has_value(); }));
    EXPECT_EQ(dialog->CacheMessages()->at(0).ContentRawData, "psst");

    int cleared = 0;
    // Added before the clear is requested, so the event cannot be missed.
    chat.OnUnreadMessageClear.Add(&listener, [&](const ChatDialogEntry&) { ++cleared; });
    chat.ClearDialogBadgeWithProfile(bob.id);
    ASSERT_TRUE(game.PlayUntil([&] { return cleared == 1; }));
    EXPECT_EQ(game.Await<QuobBadgeResult>([&](auto done) { chat.GetProfileDialogBadge(done); }).Count, 0);
}

TEST_P(ChatRoad, TheWelcomeGiftIsClaimedOnceFromTheInbox) {
    auto& inbox = QuobModule::Get<QuobNotificationModule>();
    const auto listed = game.Await<QuobGetNotificationsResult>([&](auto done) {
        inbox.GetNotificationList({NotificationRequest::PROFILE, ""}, done);
    });
    // Finds the first notification with a reward; the iterator points into `listed`, which has to
    // stay alive for both claims.
    const auto gift = std::ranges::find(listed.Notifications, true, &QuobNotification::HasReward);
    ASSERT_NE(gift, listed.Notifications.end());
    // Other notifications may count too, so the later check is for one less than this and not for
    // zero.
    const int badge = game.Await<QuobBadgeResult>([&](auto done) { inbox.GetNotificationBadge(done); }).Count;

    int collected = 0;
    inbox.OnRewardCollected.Add(&listener, [&](const GrantRewardResult&) { ++collected; });
    const auto claimed = game.Await<QuobClaimNotificationRewardResult>(
        [&](auto done) { inbox.ClaimNotificationReward(gift->InstanceID, done); });
    EXPECT_TRUE(claimed.Notification.Rewarded);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(game.Await<QuobBadgeResult>([&](auto done) { inbox.GetNotificationBadge(done); }).Count, badge - 1);
    // A second claim of the same instance is refused with an error code of its own.
    EXPECT_EQ(game.Await<QuobClaimNotificationRewardResult>(
                      [&](auto done) { inbox.ClaimNotificationReward(gift->InstanceID, done); })
                  .Error->QuobCode,
              ErrorCode::ALREADY_REWARDED);
}

// The empty prefix leaves just the suite and transport names in each test's name.
INSTANTIATE_TEST_SUITE_P(, ChatRoad, kBothTransports, TransportName);

}  // namespace
}  // namespace vq
