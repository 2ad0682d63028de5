/*
 * Follows the inbox badge of the lobby, whose number is the sum of unread notifications and unread
 * dialogs, and sends typed data through a notification. The badge test is one long story in which
 * each step builds on the count before it: 2 at the start, 3 with a whisper, then 2, 1 and 0 as
 * things are read, claimed and cleared. A rewriting transport makes one of the two counts fail and
 * records which functions were asked.
 */
#include "game/community/notifications/notification_badge.h"
#include "game/community/chat/quob_chat_module.h"
#include "game/community/notifications/quob_notification_module.h"
#include "protocol/community/chat.h"
#include "protocol/community/notifications.h"
#include "support/online_game.h"
#include "support/rewriting_transport.h"

namespace vq {
namespace {

using namespace ServerFunctions;

// The frames after Settle give the badge time to show what the answers brought.
void Settled(OnlineGame& game) {
    game.Settle();
    game.Step(2);
}

TEST(NotificationBadge, EachHalfKeepsItsLastCountAndOnlyAReadOrAClaimAsksForItAgain) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    Settled(game);
    NotificationBadge& badge = *game.Widget("Icons/Inbox").GetInChildren<NotificationBadge>(Inactive::Include);
    // A hidden Back counts as 0, so the label is parsed only while it is on show.
    const auto shown = [&] { return badge.Back->IsActiveSelf() ? std::stoi(badge.Count->PlainText()) : 0; };
    RewritingTransport& line = RewritingTransport::Install();
    ASSERT_EQ(shown(), 2) << "the welcome gift and the season's news";
    const auto asked = [&](std::string_view function) { return line.Sent(function).size(); };

    const TestPlayer bob = game.NewPlayer();
    FunctionSendChatMessageRequest whisper{.ChatID = PrivateChatID(bob.id, game.Self().id),
                                           .ContentType = MessageContent::MESSAGE};
    whisper.InterlocutorProfileID = game.Self().id;
    whisper.MessageBody = "psst";
    ASSERT_TRUE(bob.Call(SendMessageToChatMethod, whisper));
    // Only the notifications' count fails. The dialogs' count still comes through, so the badge
    // has to add its remembered 2 to a fresh 1.
    line.Fail(GetNotificationBadgeMethod.name);
    // Switching the badge off and on again makes it ask for both counts.
    badge.Object().SetActive(false);
    badge.Object().SetActive(true);
    EXPECT_EQ(shown(), 0) << "until the counts come";
    Settled(game);
    EXPECT_EQ(shown(), 3) << "the notifications' last count, and the dialog";
    line.Heal(GetNotificationBadgeMethod.name);

    auto& inbox = QuobModule::Get<INotificationCenter>();
    const auto listed = game.Await<QuobGetNotificationsResult>([&](auto done) {
        inbox.GetNotificationList({NotificationRequest::PROFILE, ""}, done);
    });
    // Taken just before the read, so that any further question about dialogs would show as a
    // larger number.
    const size_t dialogCounts = asked(GetDialogBadgeMethod.name);
    game.Await<QuobModifyNotificationResult>(
        [&](auto done) { inbox.MarkNotificationAsRead(listed.Notifications.at(1).InstanceID, done); });
    Settled(game);
    EXPECT_EQ(shown(), 2) << "a read";
    EXPECT_EQ(asked(GetDialogBadgeMethod.name), dialogCounts) << "the dialogs did not change";
    const auto gift = std::ranges::find(listed.Notifications, true, &QuobNotification::HasReward);
    game.Await<QuobClaimNotificationRewardResult>(
        [&](auto done) { inbox.ClaimNotificationReward(gift->InstanceID, done); });
    Settled(game);
    EXPECT_EQ(shown(), 1) << "a claim";
    game.Await<QuobClearDialogBadgeResult>(
        [&](auto done) { QuobModule::Get<QuobChatModule>().ClearDialogBadgeWithProfile(bob.id, done); });
    Settled(game);
    EXPECT_EQ(shown(), 0) << "a cleared dialog";

    // Another notification is read while the badge is inactive; the number of requests must stay
    // as it was.
    badge.Object().SetActive(false);
    const size_t counts = asked(GetNotificationBadgeMethod.name);
    game.Await<QuobModifyNotificationResult>(
        [&](auto done) { inbox.MarkNotificationAsRead(listed.Notifications.at(0).InstanceID, done); });
    Settled(game);
    EXPECT_EQ(asked(GetNotificationBadgeMethod.name), counts) << "switched off, it does not listen";
}

// A data type of the test's own, to show that a sender can attach any record and get the same
// fields back.
struct Postcard : QuobNotificationCustomData {
    std::string Picture;
    RECORD(Postcard, Picture);
};

TEST(NotificationCenter, ANotificationSentToAnotherCarriesItsTypedDataPacked) {
    SignedInGame game;
    const TestPlayer bob = game.NewPlayer();
    QuobSendNotificationRequest request{bob.id, {"A postcard", "Wish you were here", std::nullopt, ""}};
    request.NotificationTemplate.SetCustomData(Postcard{.Picture = "lighthouse"});
    const auto sent = game.Await<QuobSendNotificationResult>(
        [&](auto done) { QuobModule::Get<INotificationCenter>().SendNotificationToProfile(request, done); });
    ASSERT_TRUE(sent.IsSuccess);
    // Bob fetches his list with a call of his own, so the picture has been to the server and back
    // before it is unpacked.
    const auto listed =
        bob.Call(GetNotificationsMethod, FunctionGetNotificationsRequest{{}, NotificationRequest::PROFILE, 100, ""});
    const auto card = std::ranges::find(listed->Notifications, std::string("A postcard"), &QuobNotification::Title);
    ASSERT_NE(card, listed->Notifications.end());
    EXPECT_EQ(card->GetCustomData<Postcard>().Picture, "lighthouse");
}

}  // namespace
}  // namespace vq
