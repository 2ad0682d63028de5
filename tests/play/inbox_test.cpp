/*
 * Follows a rider's inbox from the lobby badge through reading, claiming, removing and answering,
 * once for each of three screen sizes. Other players fill the inbox through server calls, then the
 * widgets are clicked and the badge is compared after each step. The lobby badge counts
 * notifications that still need something plus unread dialogs, and goes 5, 4, 4, 3, 3, 2. The
 * steps depend on their order, since each count starts from the one before.
 */
#include "engine/scene/scene_object.h"
#include "game/community/chat/dialog_ui.h"
#include "game/community/notifications/notification_badge.h"
#include "game/community/notifications/notification_drawer.h"
#include "game/community/notifications/notification_slot.h"
#include "game/community/notifications/notification_window.h"
#include "protocol/community/chat.h"
#include "protocol/community/notifications.h"
#include "server/cloud/accounts/display_names.h"
#include "support/online_game.h"
#include "support/shopper.h"

namespace vq {
namespace {

using namespace ServerFunctions;

/// The row that shows the notification of that title.
NotificationSlot& RowOf(std::string_view title) {
    // The active check comes first, so a hidden slot is skipped whatever notification it still
    // holds.
    for (NotificationSlot* row : FindComponents<NotificationSlot>())
        if (row->Object().IsActive() && row->Notification().Title == title) return *row;
    throw std::runtime_error(fmt::format("no row shows {}", title));
}

// The parameter is the screen size the game is started with.
class InboxPlay : public testing::TestWithParam<Int2> {
protected:
    std::string Shot(std::string_view moment) const {
        // The size is part of the name, as in "inbox_1024x768_read", so the three runs do not
        // write over each other's pictures.
        return fmt::format("inbox_{}x{}_{}", GetParam().x, GetParam().y, moment);
    }
};

TEST_P(InboxPlay, InTheLobbyARiderReadsClaimsAndRemovesAsTheBadgeFalls) {
    OnlineGame game(Transport::Http, {.scene = "lobby", .size = GetParam()});
    game.Step(3);
    game.SettleOver();
    const Shopper self = game.Self();
    const TestPlayer friendly = game.NewPlayer(), host = game.NewOperator();
    game.Service().Administer([&](server::Call& call) { server::SetDisplayName(call, friendly.id, "Skyla"); });
    // The lambda returns nothing, as ASSERT_TRUE requires of the function it stands in.
    const auto send = [&](const TestPlayer& from, ProfileNotificationTemplate notification) {
        ASSERT_TRUE(from.Call(SendNotificationToProfileMethod,
                              FunctionSendNotificationToProfileRequest{{}, self.id, std::move(notification)}));
    };
    // A title with tags in it shows as it was written.
    send(friendly, {"Ride with <b>me</b>", "Meet me at the lighthouse.", std::nullopt, ""});
    // The 40 GD in this reward are the 40 coins that the claim must add further down.
    send(host, {"A gift for you", "Thank you for riding with us.",
                RewardObject{.BundledVirtualCurrencies = {{"GD", 40}}}, ""});
    FunctionSendChatMessageRequest whisper{.ChatID = PrivateChatID(friendly.id, self.id),
                                           .ContentType = MessageContent::MESSAGE};
    whisper.InterlocutorProfileID = self.id;
    whisper.MessageBody = "see you <i>there</i>";
    ASSERT_TRUE(friendly.Call(SendMessageToChatMethod, whisper));

    NotificationBadge& badge = *FindComponent<NotificationBadge>();
    // A hidden badge counts as 0; a shown one must hold a number, or std::stoi throws.
    const auto shown = [&] { return badge.Back->IsActive() ? std::stoi(badge.Count->GetText()) : 0; };
    // Switching the badge off and on starts it afresh, so the next check sees it before any count
    // has arrived.
    badge.Object().SetActive(false);
    badge.Object().SetActive(true);
    EXPECT_EQ(shown(), 0) << "until the counts come";
    game.SettleOver();
    // The welcome gift and the season's news, the two sent, and the dialog.
    ASSERT_EQ(shown(), 5);

    game.Click("Inbox");
    game.SettleOver();
    NotificationWindow& window = *FindComponent<NotificationWindow>();
    NotificationDrawer& pane = *window.NotificationDrawer;
    ASSERT_EQ(window.ActiveNotifications().value().size(), 4u);
    // The window's own badge leaves out the dialog: 4 notifications here against 5 in the lobby.
    EXPECT_EQ(window.MessageBadge->Count->GetText(), "4");
    EXPECT_TRUE(game.Sees("Choose a message to read it"));

    NotificationSlot& note = RowOf("Ride with <b>me</b>");
    EXPECT_TRUE(note.UnreadDot->IsActive());
    game.ClickAt(RectTransform::Of(note.Object()).ScreenArea().Center());
    game.SettleOver();
    EXPECT_TRUE(game.Sees("Meet me at the lighthouse."));
    // The row is looked up by title again after the click, so the check follows the notification
    // and not the slot that showed it.
    EXPECT_FALSE(RowOf("Ride with <b>me</b>").UnreadDot->IsActive()) << "read";
    EXPECT_TRUE(RowOf("Ride with <b>me</b>").SelectView->IsActive());
    EXPECT_FALSE(pane.ClaimButtom->IsActive());
    EXPECT_TRUE(pane.RemoveButtom->IsActive()) << "nothing is left to do with it";
    EXPECT_EQ(shown(), 4) << "the lobby's badge, behind the window";
    EXPECT_EQ(window.MessageBadge->Count->GetText(), "3");
    game.Snap(Shot("read"));

    game.ClickAt(RectTransform::Of(RowOf("A gift for you").Object()).ScreenArea().Center());
    game.SettleOver();
    EXPECT_FALSE(RowOf("Ride with <b>me</b>").SelectView->IsActive()) << "one row is chosen at a time";
    // Opening the gift does not settle it. The dot and the count of 4 stay until the reward is
    // claimed.
    EXPECT_TRUE(RowOf("A gift for you").UnreadDot->IsActive()) << "read, but its reward waits";
    EXPECT_TRUE(pane.ClaimButtom->IsActive());
    EXPECT_FALSE(pane.RemoveButtom->IsActive()) << "an unclaimed reward cannot be thrown away";
    EXPECT_EQ(shown(), 4);
    game.Snap(Shot("gift"));

    // Taken just before the claim, so the check measures only the gift, whatever the rider owned
    // already.
    const int coins = self.Coins();
    game.Click("Claim");
    game.SettleOver();
    EXPECT_EQ(self.Coins(), coins + 40);
    EXPECT_FALSE(game.Sees("Your reward")) << "no popup";
    EXPECT_FALSE(pane.ClaimButtom->IsActive()) << "no second claim";
    EXPECT_TRUE(pane.RemoveButtom->IsActive());
    EXPECT_TRUE(game.Sees("Claimed"));
    EXPECT_FALSE(RowOf("A gift for you").UnreadDot->IsActive());
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(window.MessageBadge->Count->GetText(), "2");
    game.Snap(Shot("claimed"));

    game.Click("Remove");
    game.SettleOver();
    EXPECT_FALSE(game.Sees("A gift for you"));
    EXPECT_TRUE(game.Sees("Choose a message to read it"));
    EXPECT_EQ(window.ActiveNotifications()->size(), 3u) << "taken out without asking again";
    for (NotificationSlot* row : FindComponents<NotificationSlot>())
        EXPECT_FALSE(row->Object().IsActive() && row->SelectView->IsActive()) << "the removed row's mark stays gone";
    // Asks the server itself, with a limit of 100 well above the 3 expected, to prove that the
    // removal went beyond the screen.
    const auto listed =
        self.Call(GetNotificationsMethod, FunctionGetNotificationsRequest{{}, NotificationRequest::PROFILE, 100, ""});
    EXPECT_EQ(listed->Notifications.size(), 3u);
    // Removing does not lower the count, because the claim already took the gift out of it.
    EXPECT_EQ(shown(), 3);

    game.Click("PRIVATE");
    game.SettleOver();
    EXPECT_TRUE(game.Sees("Choose a dialog to read and answer it"));
    EXPECT_TRUE(game.Sees("see you <i>there</i>")) << "the last message, as written";
    DialogUI& dialog = *FindComponent<DialogUI>();
    EXPECT_TRUE(dialog.BadgeBody->IsActive());
    EXPECT_EQ(dialog.BadgeCount->GetText(), "1");
    game.Snap(Shot("dialogs"));
    game.Click("DialogSlot");
    game.SettleOver();
    EXPECT_FALSE(dialog.BadgeBody->IsActive()) << "the row follows the cleared badge";
    // Opening the dialog takes the count from 3 to 2, which leaves the welcome gift and the
    // season's news.
    EXPECT_EQ(shown(), 2);
    game.Snap(Shot("private"));

    game.Click("NotificationWindow/Close");
    game.SettleOver();
    // The list is an optional that is empty while the window is off, unlike an inbox with no
    // entries.
    EXPECT_FALSE(window.ActiveNotifications()) << "forgotten once the window is off";
    game.Click("Inbox");
    game.SettleOver();
    EXPECT_TRUE(game.Sees("Choose a dialog to read and answer it")) << "the tab chosen last";
}

// The sizes cover the shapes 4:3, 16:9 and 20:9. The lambda names each run after its size, such as
// "1024x768".
INSTANTIATE_TEST_SUITE_P(, InboxPlay, testing::Values(Int2{1024, 768}, Int2{1280, 720}, Int2{2400, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace vq
