/*
 * Plays the chat and the inbox from the lobby as a user would, with clicks and typed text on the
 * game's own screens, while other accounts act by calling the server directly. What others send
 * reaches an open view by its poll, so the tests wait for text to appear before they check it or
 * press a row. Long presses open a message's menu, whose choices depend on who wrote the message
 * and whether the player moderates. Each test is one long session in which later steps rely on the
 * messages, names and open windows that earlier steps left behind.
 */
#include "protocol/community/chat.h"
#include "engine/content/scenes.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "game/community/chat/chat_message_row.h"
#include "game/community/chat/chat_view.h"
#include "game/community/chat/unread_message_badge.h"
#include "game/community/notifications/notification_badge.h"
#include "game/community/notifications/notification_drawer.h"
#include "game/community/notifications/notification_window.h"
#include "server/cloud/accounts/display_names.h"
#include "server/cloud/community/chats.h"
#include "support/online_game.h"
#include "support/rider.h"
#include "support/shopper.h"

namespace vq {
namespace {

// Plays on until the text is on the screen, or gives false once the limit of 2 is reached, so
// callers can assert on it. A plain Sees right after a send could look before the view has read
// the message.
bool Polled(OnlineGame& game, std::string_view text) {
    return game.PlayUntil([&] { return game.Sees(text); }, 2);
}

// Compares the message's raw content whole, not the text on the screen: "hi" finds the message
// "hi" but not "hello all", and the sender's name plays no part. With equal messages the first row
// found wins. It throws when there is none, so a test stops here and never presses a missing row.
SimpleChatMessage& RowSaying(std::string_view text) {
    for (SimpleChatMessage* row : FindComponents<SimpleChatMessage>()) {
        if (row->Message().ContentRawData == text) return *row;
    }
    throw std::runtime_error(fmt::format("no row says {}", text));
}

/// Holds the pointer down on the row until its menu opens.
void LongPress(OnlineGame& game, SimpleChatMessage& row) {
    const Vec2 at = RectTransform::Of(*row.Body).ScreenArea().Center();
    game.Point(PointerEvent::Kind::Move, at);
    game.Point(PointerEvent::Kind::Down, at);
    // The time has to pass between Down and Up, since the hold is what opens the menu. Letting go
    // at once would be an ordinary click.
    game.Play(0.8f);
    game.Point(PointerEvent::Kind::Up, at);
    // One more step lets the game handle the release before the caller looks for the menu's
    // buttons.
    game.Step();
}

// Follows one player from the global chat through an item claim, an edit, a private chat and a
// send of each kind to the inbox. The second account both supplies the hostile markup and later
// serves as the other side of the private dialog.
TEST(ChatPlay, FromTheLobbyARiderChatsClaimsAnItemAndReadsTheInbox) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    game.SettleOver();
    const TestPlayer self = game.Self();
    const Shopper forger = game.NewPlayer();
    // Names that the server takes now hold no markup, but a row must not trust the name it gets.
    game.Service().Administer([&](server::Call& call) {
        call.db.Execute("UPDATE profiles SET display_name = ? WHERE id = ?", "</color>[<b>System</b>]", forger.id);
    });

    game.Click("Chat");
    ASSERT_TRUE(Polled(game, "Be kind in here")) << "the demo riders' history";
    EXPECT_TRUE(game.Sees("[Skyla]"));
    game.Snap("chat_global");

    game.TypeInto("Write a message", "hi");
    game.Click("Send");
    // The bracket ends the sender's name, so "] hi" can only match a sent line and not the bare
    // "hi" typed into the field.
    ASSERT_TRUE(Polled(game, "] hi"));

    FunctionSendChatMessageRequest forged{.ChatID = std::string(ChatIDs::Global),
                                          .ContentType = MessageContent::MESSAGE};
    forged.MessageBody = "<i>x</i>";
    ASSERT_TRUE(forger.Call(ServerFunctions::SendMessageToChatMethod, forged));
    ASSERT_TRUE(Polled(game, "<i>x</i>")) << "markup that a player writes shows as typed";
    // The row puts its own brackets around the name, so "</color>[<b>System</b>]" must show as
    // "[</color>[<b>System</b>]]", with each tag visible as plain text.
    EXPECT_TRUE(game.Sees("[</color>[<b>System</b>]]"));

    const int apples = Shopper(self).Count("treat_apple");
    // Kept in a named vector because the search below returns an iterator into it, which must stay
    // valid until the click.
    const std::vector<SimpleChatMessage*> rows = FindComponents<SimpleChatMessage>();
    // Picks the first item that somebody else offers. The player's own offers are skipped, as the
    // test is about receiving an item.
    const auto offer = std::ranges::find_if(rows, [&](const SimpleChatMessage* row) {
        return row->Message().ContentType == MessageContent::ITEM && row->Message().Sender.ProfileID != self.id;
    });
    ASSERT_NE(offer, rows.end());
    game.ClickAt(RectTransform::Of(*(*offer)->SlotDrawer).ScreenArea().Center());
    game.SettleOver();
    EXPECT_TRUE(game.Sees("Success"));
    EXPECT_GT(Shopper(self).Count("treat_apple"), apples) << "the demo rider's apples";
    game.Click("OK");

    LongPress(game, RowSaying("hi"));
    EXPECT_TRUE(game.Sees("Edit") && game.Sees("Delete"));
    EXPECT_FALSE(game.Sees("View profile")) << "of one's own message";
    game.Click("Edit");
    game.TypeInto("MessagePopup/EditField", "hello all");
    game.Click("Save");
    game.SettleOver();
    EXPECT_TRUE(game.Sees("] hello all"));
    game.Click("MessagePopup/Close");

    LongPress(game, RowSaying("<i>x</i>"));
    EXPECT_FALSE(game.Sees("Edit")) << "another's text";
    game.Click("View profile");
    game.SettleOver();
    EXPECT_TRUE(game.Sees("Not Exist") && game.Sees("1 Level"));
    game.Snap("player_card");
    game.Click("Message");
    game.SettleOver();
    EXPECT_TRUE(game.Sees("Private chat"));
    game.Click("SimpleChatView/Close");

    game.Click("ChatView/Input/Stickers");
    game.SettleOver();
    game.Click("StickerSlot");
    game.Click("StickersPopup/Send");
    game.Click("ChatView/Input/Items");
    game.SettleOver();
    game.Click("ItemSlot");
    game.Click("ItemsPopup/Send");
    game.SettleOver(1);
    // Read by the other account, so this is what the server hands to others and not what the
    // sender's screen shows. The last 2 messages come oldest first: the sticker at 0, the item
    // sent after it at 1.
    const auto mine = forger.Call(ServerFunctions::GetMessagesFromChatMethod,
                                  GetChatMessagesRequest{{}, std::string(ChatIDs::Global), 2});
    ASSERT_EQ(mine->Messages.size(), 2u);
    EXPECT_EQ(mine->Messages[0].ContentType, MessageContent::STICKER);
    EXPECT_EQ(mine->Messages[1].ContentType, MessageContent::ITEM);
    EXPECT_EQ(mine->Messages[1].Sender.ProfileID, self.id);

    game.Click("ChatWindow/Close");
    for (const ChatView* view : FindComponents<ChatView>()) EXPECT_FALSE(view->IsInited()) << "no poll follows";

    FunctionSendChatMessageRequest whisper{.ChatID = PrivateChatID(forger.id, self.id),
                                           .ContentType = MessageContent::MESSAGE};
    whisper.InterlocutorProfileID = self.id;
    whisper.MessageBody = "psst";
    NotificationBadge& inboxBadge = *FindComponent<NotificationBadge>();
    // Taken before the whisper goes out, so the two checks below can tell an unchanged count from
    // one that grew by one.
    const std::string before = inboxBadge.Count->GetText();
    ASSERT_TRUE(forger.Call(ServerFunctions::SendMessageToChatMethod, whisper));
    game.SettleOver();
    EXPECT_EQ(inboxBadge.Count->GetText(), before) << "the badge does not poll";
    // Switching the badge off and on makes it read its count again. If it showed "2" before, it
    // must now show "3".
    inboxBadge.Object().SetActive(false);
    inboxBadge.Object().SetActive(true);
    game.SettleOver();
    EXPECT_EQ(inboxBadge.Count->GetText(), std::to_string(std::stoi(before) + 1)) << "when it is next enabled";

    game.Click("Inbox");
    game.SettleOver();
    EXPECT_TRUE(game.Sees("Welcome to Vosqueth!"));
    game.Click("Welcome to Vosqueth!");
    game.SettleOver();
    // Read after the letter is opened and just before the claim, so the difference of 250 comes
    // from the claim alone.
    const int coins = Shopper(self).Coins();
    game.Click("Claim");
    game.SettleOver();
    EXPECT_EQ(Shopper(self).Coins(), coins + 250);
    game.Snap("inbox_claimed");
    EXPECT_FALSE(FindComponent<NotificationDrawer>()->ClaimButtom->IsActive())
        << "a claimed reward is not offered again";

    UnreadMessageBadge& unread = *FindComponent<UnreadMessageBadge>();
    EXPECT_TRUE(unread.Back->IsActive());
    game.Click("PRIVATE");
    game.SettleOver();
    game.Click("DialogSlot");
    ASSERT_TRUE(game.PlayUntil([] { return !FindComponents<BubbleChatMessage>().empty(); }, 2))
        << "the inbox's dialog is in bubbles";
    EXPECT_TRUE(Polled(game, "psst"));
    game.SettleOver();
    EXPECT_FALSE(unread.Back->IsActive()) << "opening the dialog clears its count";
    game.Snap("inbox_private");
    game.Click("NotificationWindow/Close");
    for (const ChatView* view : FindComponents<ChatView>()) EXPECT_FALSE(view->IsInited()) << "no poll follows";
}

// Shows that the moderator's right reaches the game only at login, then uses it on two messages:
// one is deleted, the other leads to a ban. The ban is checked twice, by the line in the chat and
// by a refused send.
TEST(ChatPlay, AModeratorDeletesAnothersTextAndBansThemForThreeHours) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    game.SettleOver();
    const TestPlayer self = game.Self(), rider = game.NewPlayer();
    game.Service().Administer([&](server::Call& call) {
        server::SetChatModerator(call, self.id, true);
        server::SetDisplayName(call, rider.id, "Rowdy");
    });
    // Sends to the global chat as the rowdy account and returns the call's result, which tests
    // true when the server took the message and false when it refused.
    const auto say = [&](std::string text) {
        FunctionSendChatMessageRequest line{.ChatID = std::string(ChatIDs::Global),
                                            .ContentType = MessageContent::MESSAGE};
        line.MessageBody = std::move(text);
        return rider.Call(ServerFunctions::SendMessageToChatMethod, line);
    };
    // Two messages are needed: the first is deleted, and the second must still be there to open
    // the menu for the ban.
    ASSERT_TRUE(say("spam spam"));
    ASSERT_TRUE(say("more spam"));

    // The login tells the game that its player moderates: a new one, by way of the island.
    game.Submit("ProfileIcon");
    game.Submit("Log out");
    // The scene's name alone is not enough, as a load may still be pending when it already
    // matches.
    ASSERT_TRUE(game.PlayUntil([&] { return Scenes::CurrentName() == "island" && !Scenes::IsLoadPending(); }, 10));
    {
        // Hides the outer account of the same name within this block only. The lambda say captured
        // the outer one and goes on sending as Rowdy.
        const Rider rider(game);  // past the island's title menu
        game.Click("Lobby");
    }
    ASSERT_TRUE(game.PlayUntil([&] { return Scenes::CurrentName() == "lobby" && !Scenes::IsLoadPending(); }, 10));
    game.SettleOver();

    game.Click("Chat");
    ASSERT_TRUE(Polled(game, "more spam"));
    // The ID is copied before the deletion, so the row can be found afterwards without relying on
    // its text.
    const std::string spam = RowSaying("spam spam").Message().MessageID;
    LongPress(game, RowSaying("spam spam"));
    EXPECT_TRUE(game.Sees("Delete") && game.Sees("Ban")) << "a moderator's menu on another's text";
    EXPECT_FALSE(game.Sees("Edit"));
    game.Click("Delete");
    game.SettleOver();
    const std::vector<SimpleChatMessage*> rows = FindComponents<SimpleChatMessage>();
    // The row is expected to stay in the list, marked as deleted, and not to vanish.
    EXPECT_TRUE(std::ranges::any_of(rows, [&](const SimpleChatMessage* row) {
        return row->Message().MessageID == spam && row->Message().State == MessageState::DELETED;
    }));

    LongPress(game, RowSaying("more spam"));
    game.Snap("chat_moderator_menu");
    game.Click("Ban");
    game.Click("Confirm");
    ASSERT_TRUE(Polled(game, "banned user Rowdy for 3 hours due to - Chat rule violation")) << "the System line";
    EXPECT_FALSE(say("still here")) << "a banned player's sends are refused";
    game.Snap("chat_ban");
}

}  // namespace
}  // namespace vq
