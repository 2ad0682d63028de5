/*
 * Plays the chat's message menu, the chat window's tabs and the badge of unread dialogs against a
 * server. ChatWithBravo sets up a signed-in lobby and a second player who has already written; the
 * tests then find rows by their message, hold the pointer on one and compare the buttons that
 * show. What the menu offers and what the server allows are checked apart, since a refusal has to
 * leave the menu as it was. A last, parameterized test measures the menu's layout at three screen
 * sizes.
 */
#include <set>

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/community/chat/chat_instance.h"
#include "game/community/chat/chat_message_row.h"
#include "game/community/chat/chat_view.h"
#include "game/community/chat/chat_window.h"
#include "game/community/chat/message_popup.h"
#include "game/community/chat/quob_chat_module.h"
#include "game/community/chat/unread_message_badge.h"
#include "protocol/community/chat.h"
#include "server/cloud/community/chats.h"
#include "support/online_game.h"

namespace vq {
namespace {

// Inactive rows are passed over, so a row that no longer shows cannot be found by its old message.
// Gives the first match, or null.
SimpleChatMessage* RowWhere(const std::function<bool(const ChatMessage&)>& match) {
    for (SimpleChatMessage* row : FindComponents<SimpleChatMessage>()) {
        if (row->Object().IsActive() && match(row->Message())) return row;
    }
    return nullptr;
}

// Compares the raw text, so any markup has to be spelled out in `text`.
SimpleChatMessage* RowSaying(std::string_view text) {
    return RowWhere([&](const ChatMessage& message) { return message.ContentRawData == text; });
}

/// Polls until a row that `match` takes is there.
SimpleChatMessage& AwaitRow(OnlineGame& game, const std::function<bool(const ChatMessage&)>& match) {
    // Throws because ASSERT works only in functions that return void, and this one returns a
    // reference.
    if (!game.PlayUntil([&] { return RowWhere(match) != nullptr; }, 3)) throw std::runtime_error("no such row came");
    return *RowWhere(match);
}

/// Holds the pointer down on the row until its menu opens.
MessagePopup& LongPress(OnlineGame& game, SimpleChatMessage& row) {
    const Vec2 at = RectTransform::Of(*row.Body).ScreenArea().Center();
    // The pointer is moved onto the row before it goes down, and held for 0.8 seconds, as a
    // shorter press might count as a click.
    game.Point(PointerEvent::Kind::Move, at);
    game.Point(PointerEvent::Kind::Down, at);
    game.Play(0.8f);
    game.Point(PointerEvent::Kind::Up, at);
    game.Step(2);
    MessagePopup* menu = FindComponent<MessagePopup>();
    // The popup object can exist while hidden, so finding it is not enough. Tests keep the
    // returned reference and use it again for later messages.
    if (!menu || !menu->Object().IsActive()) throw std::runtime_error("the long press opened no menu");
    return *menu;
}

/// The buttons of the menu that show, by their labels.
std::set<std::string> Shown(const MessagePopup& menu) {
    std::set<std::string> shown;
    for (const Ref<SceneObject>& button : {menu.ViewProfileButton, menu.EditButton, menu.SaveButton, menu.DeleteButton,
                                           menu.BanButton, menu.ConfirmBanButton}) {
        if (button->IsActive()) shown.insert(button->FindChild("Label")->Require<Text>().PlainText());
    }
    return shown;
}

// The title alone would accept any error, so a piece of the expected text is asked for too.
bool ErrorShows(OnlineGame& game, std::string_view text) {
    return game.Sees("Error") && game.Sees(text);
}

// Builds a line for the global chat; a caller that means another chat overwrites ChatID. The body
// goes into StickerID for a sticker and into MessageBody for anything else.
FunctionSendChatMessageRequest Line(MessageContent content, std::string body) {
    FunctionSendChatMessageRequest line{.ChatID = std::string(ChatIDs::Global), .ContentType = content};
    (content == MessageContent::STICKER ? line.StickerID : line.MessageBody) = std::move(body);
    return line;
}

/// The lobby over HTTP, its chat open, and another player, Bravo, who has written in it. Names are set as the server
/// stores them, markup and all, so that the menu has to show them as they are.
struct ChatWithBravo {
    OnlineGame game;
    TestPlayer self;
    TestPlayer bravo;

    explicit ChatWithBravo(Transport transport = Transport::Http, Int2 size = {1280, 720})
        : game(transport, {.scene = "lobby", .size = size}) {
        // The game has to be signed in before Self can give the player's own account.
        game.Step(3);
        game.SettleOver();
        self = game.Self();
        bravo = game.NewPlayer();
        game.Service().Administer([&](server::Call& call) {
            call.db.Execute("UPDATE profiles SET display_name = ? WHERE id = ?", "<b>Bravo</b>", bravo.id);
        });
        // EXPECT, because ASSERT cannot be used in a constructor.
        EXPECT_TRUE(bravo.Call(ServerFunctions::SendMessageToChatMethod, Line(MessageContent::MESSAGE, "<i>hey</i>")));
    }

    /// As `vosqueth-server --make-moderator` does, and the next login tells the game.
    void MakeModerator() {
        game.Service().Administer([&](server::Call& call) { server::SetChatModerator(call, self.id, true); });
        game.SignIn();
        game.SettleOver();
        ASSERT_TRUE(QuobModule::Get<IQuobChat>().IsModerator());
    }

    // Returns once Bravo's first line has a row, so tests may look that row up without waiting.
    void OpenChat() {
        game.Click("Chat");
        AwaitRow(game, [](const ChatMessage& message) { return message.ContentRawData == "<i>hey</i>"; });
    }
};

TEST(MessageMenuPlay, APlayerEditsItsOwnTextAndDeletesItsOwnSticker) {
    ChatWithBravo chat;
    OnlineGame& game = chat.game;
    // The ID comes from the pack the server offers, so the test relies on no particular sticker.
    const auto stickers = chat.self.Call(ServerFunctions::GetChatStickersPackMethod);
    ASSERT_TRUE(stickers && !stickers->Stickers.empty());
    ASSERT_TRUE(chat.self.Call(ServerFunctions::SendMessageToChatMethod,
                               Line(MessageContent::STICKER, stickers->Stickers.front().ID)));
    chat.OpenChat();
    game.TypeInto("Write a message", "first try");
    game.Click("Send");

    MessagePopup& menu = LongPress(
        game, AwaitRow(game, [](const ChatMessage& message) { return message.ContentRawData == "first try"; }));
    EXPECT_EQ(Shown(menu), (std::set<std::string>{"Edit", "Delete"})) << "one's own text";
    EXPECT_EQ(menu.MessageContent->PlainText(), "first try");
    EXPECT_FALSE(menu.DisplayName->PlainText().empty());
    game.Snap("menu_plain");

    game.Click("Edit");
    EXPECT_TRUE(menu.IsEditMode());
    EXPECT_EQ(Shown(menu), (std::set<std::string>{"Save", "Delete"}));
    EXPECT_FALSE(menu.MessageContent->Object().IsActive());
    EXPECT_EQ(menu.EditField->GetText(), "first try");
    game.Snap("menu_edit");

    // The empty text is sent all the same: the refusal comes back as an error popup, and the menu
    // underneath must not have left edit mode.
    game.TypeInto("MessagePopup/EditField", "");
    game.Click("Save");
    game.SettleOver();
    EXPECT_TRUE(ErrorShows(game, "A message has 1 to")) << "an empty text is refused";
    game.Click("OK");
    EXPECT_TRUE(menu.Object().IsActive() && menu.IsEditMode() && menu.EditField->Object().IsActive())
        << "a refused save stays in edit mode";

    // Cancel has to drop what was typed. The menu shows the stored text again, not the empty one
    // left in the field.
    game.Click("MessagePopup/EditField/Cancel");
    EXPECT_FALSE(menu.IsEditMode());
    EXPECT_EQ(Shown(menu), (std::set<std::string>{"Edit", "Delete"}));
    EXPECT_EQ(menu.MessageContent->PlainText(), "first try");

    game.Click("Edit");
    // Typed with markup on purpose. Had the label taken the tags as formatting, its plain text
    // would come out without them.
    game.TypeInto("MessagePopup/EditField", "second <b>try</b>");
    game.Click("Save");
    game.SettleOver();
    EXPECT_TRUE(menu.Object().IsActive() && !menu.IsEditMode()) << "an accepted save redraws the menu, plain";
    EXPECT_EQ(Shown(menu), (std::set<std::string>{"Edit", "Delete"}));
    EXPECT_EQ(menu.MessageContent->PlainText(), "second <b>try</b>") << "shown as typed";
    EXPECT_EQ(menu.Message().ContentRawData, "second <b>try</b>");
    EXPECT_TRUE(RowSaying("second <b>try</b>")) << "the row was given the changed message";

    // The menu is shown for another message before the answer comes.
    game.Click("Edit");
    game.TypeInto("MessagePopup/EditField", "third try");
    // Called directly, because a click might run frames in which the answer arrives. Here the
    // request is still on its way when the next line turns the menu to another message.
    menu.SaveRequest();
    PopupViewer::ShowMessagePopup(RowSaying("<i>hey</i>")->Message(), {});
    game.SettleOver();
    EXPECT_TRUE(RowSaying("third try")) << "the answer reaches the row that asked";
    EXPECT_EQ(menu.Message().ContentRawData, "<i>hey</i>") << "and leaves the menu to what it shows now";
    EXPECT_EQ(Shown(menu), (std::set<std::string>{"View profile"})) << "another's text, to a player";
    EXPECT_EQ(menu.DisplayName->PlainText(), "<b>Bravo</b>") << "a name shows as it is stored";
    EXPECT_EQ(menu.MessageContent->PlainText(), "<i>hey</i>");
    game.Click("MessagePopup/Close");

    SimpleChatMessage& sticker = AwaitRow(game, [&](const ChatMessage& message) {
        return message.ContentType == MessageContent::STICKER && message.Sender.ProfileID == chat.self.id;
    });
    // The ID is copied before the delete, which changes the row's message; afterwards the row is
    // found by ID and state.
    const std::string stickerID = sticker.Message().MessageID;
    LongPress(game, sticker);
    EXPECT_EQ(Shown(menu), (std::set<std::string>{"Delete"})) << "one's own sticker has no text to edit";
    EXPECT_EQ(menu.MessageContent->PlainText(), "");
    game.Click("Delete");
    game.SettleOver();
    EXPECT_FALSE(menu.Object().IsActive()) << "an accepted delete closes the menu";
    // Deleting marks the message and keeps its row, so the row must still be there, with its state
    // changed.
    EXPECT_TRUE(RowWhere([&](const ChatMessage& message) {
        return message.MessageID == stickerID && message.State == MessageState::DELETED;
    }));

    const std::string textID = RowSaying("third try")->Message().MessageID;
    LongPress(game, *RowSaying("third try"));
    game.Click("Delete");
    game.SettleOver();
    // Looked up by ID, since a deleted message cannot be counted on to keep its text.
    const SimpleChatMessage* gone = RowWhere([&](const ChatMessage& message) { return message.MessageID == textID; });
    ASSERT_TRUE(gone && gone->Message().State == MessageState::DELETED);
    // A bubble row opens the menu on a deleted message too.
    PopupViewer::ShowMessagePopup(gone->Message(), {});
    EXPECT_EQ(Shown(menu), (std::set<std::string>{"Delete"})) << "a deleted text has nothing left to edit";
    EXPECT_EQ(menu.MessageContent->PlainText(), "");
}

TEST(MessageMenuPlay, AModeratorDeletesAndBansAndIsRefusedWhenTheServerSaysNo) {
    ChatWithBravo chat;
    OnlineGame& game = chat.game;
    // Comes before the chat is opened, because it signs the game in again.
    chat.MakeModerator();
    ASSERT_TRUE(chat.bravo.Call(ServerFunctions::SendMessageToChatMethod, Line(MessageContent::MESSAGE, "spam")));
    chat.OpenChat();

    MessagePopup& menu =
        LongPress(game, AwaitRow(game, [](const ChatMessage& message) { return message.ContentRawData == "spam"; }));
    EXPECT_EQ(Shown(menu), (std::set<std::string>{"View profile", "Delete", "Ban"})) << "another's text";

    game.Click("Ban");
    EXPECT_TRUE(menu.IsBanMode() && menu.BanPanel->IsActive());
    // Confirm takes the place of Ban, while the other two buttons stay.
    EXPECT_EQ(Shown(menu), (std::set<std::string>{"View profile", "Delete", "Confirm"}));
    EXPECT_EQ(menu.HoursField->GetText(), "3");
    EXPECT_EQ(menu.ReasonField->GetText(), "Chat rule violation");
    EXPECT_FALSE(menu.MessageContent->Object().IsActive());
    game.Snap("menu_ban");

    // Leaving ban mode must bring back the message text, which the ban panel had replaced.
    game.Click("MessagePopup/BanPanel/Cancel");
    EXPECT_FALSE(menu.IsBanMode() || menu.BanPanel->IsActive());
    EXPECT_EQ(menu.MessageContent->PlainText(), "spam");
    EXPECT_EQ(Shown(menu), (std::set<std::string>{"View profile", "Delete", "Ban"}));

    // Refusals leave the menu open, as it was.
    game.Click("Ban");
    game.TypeInto("MessagePopup/Hours/Field", "lots");
    game.Click("Confirm");
    game.SettleOver();
    EXPECT_TRUE(ErrorShows(game, "A ban lasts 1 to")) << "hours that are no number are sent as 0";
    game.Click("OK");
    EXPECT_TRUE(menu.Object().IsActive() && menu.IsBanMode());

    // The role is taken away on the server only. The game still believes it has it and offers
    // Delete, so the refusal can come only from the server.
    game.Service().Administer([&](server::Call& call) { server::SetChatModerator(call, chat.self.id, false); });
    game.Click("Delete");
    game.SettleOver();
    EXPECT_TRUE(ErrorShows(game, "Only a moderator may delete"));
    game.Click("OK");
    EXPECT_TRUE(menu.Object().IsActive()) << "a refused delete leaves the menu open";
    // Given back, because the ban below has to be accepted.
    game.Service().Administer([&](server::Call& call) { server::SetChatModerator(call, chat.self.id, true); });

    // The refused ban left a word in the hours field, so a number is typed over it.
    game.TypeInto("MessagePopup/Hours/Field", "3");
    game.TypeInto("MessagePopup/Reason/Field", "Spam");
    game.Click("Confirm");
    game.SettleOver();
    EXPECT_FALSE(menu.Object().IsActive()) << "an accepted ban closes the menu";
    // Bravo's next message being refused shows that the ban holds on the server, not just in the
    // menu.
    EXPECT_FALSE(chat.bravo.Call(ServerFunctions::SendMessageToChatMethod, Line(MessageContent::MESSAGE, "again")))
        << "with the hours and reason typed";

    // The ban has put a system notice into the chat, and the reason typed above must appear in it.
    MessagePopup& onNotice = LongPress(
        game, AwaitRow(game, [](const ChatMessage& message) { return message.Target == ChatTarget::SYSTEM; }));
    EXPECT_TRUE(game.Sees("due to - Spam"));
    EXPECT_EQ(Shown(onNotice), (std::set<std::string>{"Delete", "Ban"})) << "a notice, to a moderator";
    EXPECT_EQ(onNotice.DisplayName->PlainText(), "System");
    EXPECT_FALSE(onNotice.IsBanMode()) << "a new showing starts plain";
    game.Snap("menu_notice");
    game.Click("Ban");
    game.Click("Confirm");
    game.SettleOver();
    // Read together with the next check: a refusal by the server would leave the menu open as
    // well, but would show an error.
    EXPECT_TRUE(onNotice.Object().IsActive() && onNotice.IsBanMode()) << "a notice has nobody to ban";
    EXPECT_FALSE(game.Sees("Error"));

    game.Click("Delete");
    game.SettleOver();
    EXPECT_FALSE(onNotice.Object().IsActive());
    // A notice is deleted like a player's message: its row stays and its state changes.
    EXPECT_TRUE(RowWhere([](const ChatMessage& message) {
        return message.Target == ChatTarget::SYSTEM && message.State == MessageState::DELETED;
    }));
}

TEST(ChatWindowPlay, EachTabBindsItsChatAndShowingAgainBindsTheSameOne) {
    ChatWithBravo chat(Transport::Embedded);
    OnlineGame& game = chat.game;
    chat.OpenChat();
    // OpenChat has waited for a row, so the window exists by now. The same reference serves after
    // the window is closed and opened again.
    const GlobalChatWindow& window = *FindComponent<GlobalChatWindow>();
    std::vector<std::string> tabs;
    for (SceneObject* tab : window.TitlesRoot->Children()) tabs.push_back(tab->Require<ChatTab>().TabObject());
    EXPECT_EQ(tabs, (std::vector<std::string>{"GLOBAL", "SERVER", "REGIONAL"}));
    ASSERT_TRUE(window.ActiveChat());
    EXPECT_EQ(window.ActiveChat()->ChatID(), ChatIDs::Global) << "the first tab is on at once";
    // The view must be bound to the very instance the window calls active, not to another one for
    // the same chat.
    EXPECT_EQ(window.ChatUI->Chat(), window.ActiveChat());

    game.Click("SERVER");
    EXPECT_EQ(window.SelectedChat(), ChatTitle::SERVER);
    EXPECT_EQ(window.ActiveChat()->ChatID(), ChatIDs::DefaultServer);
    EXPECT_EQ(window.ChatUI->Chat(), window.ActiveChat());
    // Bravo writes into the chat that was just left. The 1.5 seconds after it leave time for a
    // chat that was still bound to fetch the line and show it.
    ASSERT_TRUE(
        chat.bravo.Call(ServerFunctions::SendMessageToChatMethod, Line(MessageContent::MESSAGE, "global again")));
    game.SettleOver(1.5f);
    EXPECT_FALSE(RowSaying("<i>hey</i>") || RowSaying("global again")) << "the global chat was let go";

    // Kept across the closing to show that reopening brings back this instance and does not make a
    // new one.
    const ChatInstance* server = window.ActiveChat();
    game.Click("ChatWindow/Close");
    EXPECT_FALSE(window.ChatUI->IsInited());
    // Disposing stops the polling but does not destroy the instance, which is why it can still be
    // asked here.
    EXPECT_FALSE(server->IsPolling()) << "hiding the window disposes its chat";
    FunctionSendChatMessageRequest line = Line(MessageContent::MESSAGE, "on the server");
    line.ChatID = std::string(ChatIDs::DefaultServer);
    // Sent while the window is closed, so the row awaited at the end shows that the chat polls
    // again once it is bound.
    ASSERT_TRUE(chat.bravo.Call(ServerFunctions::SendMessageToChatMethod, line));

    game.Click("Chat");
    EXPECT_EQ(window.ActiveChat(), server);
    EXPECT_EQ(window.ChatUI->Chat(), server) << "the same chat, bound again";
    AwaitRow(game, [](const ChatMessage& message) { return message.ContentRawData == "on the server"; });
}

TEST(UnreadMessageBadgePlay, CountsTheUnreadDialogsAgainWhenOneIsReadAndKeepsItsCountWhenAskingFails) {
    ChatWithBravo chat;
    OnlineGame& game = chat.game;
    const TestPlayer cora = game.NewPlayer();
    // The braced list needs one pointer type: cora is const and chat.bravo is not, hence as_const.
    for (const TestPlayer* from : {&std::as_const(chat.bravo), &cora}) {
        FunctionSendChatMessageRequest whisper = Line(MessageContent::MESSAGE, "psst");
        // Each sender has a private chat of its own with the player, so two whispers make two
        // unread dialogs and the badge says 2.
        whisper.ChatID = PrivateChatID(from->id, chat.self.id);
        whisper.InterlocutorProfileID = chat.self.id;
        ASSERT_TRUE(from->Call(ServerFunctions::SendMessageToChatMethod, whisper));
    }
    game.Click("Inbox");
    game.SettleOver();
    UnreadMessageBadge& badge = *FindComponent<UnreadMessageBadge>();
    // The count's text can be out of date while its background is hidden, so a hidden background
    // reads as "none".
    const auto shows = [&] { return badge.Back->IsActive() ? badge.Count->PlainText() : "none"; };
    EXPECT_EQ(shows(), "2");

    game.shared->GoDown();
    // Switching the badge off and on makes it ask again, this time with the server down. The old
    // count must stay rather than fall to nothing.
    badge.Object().SetActive(false);
    badge.Object().SetActive(true);
    game.SettleOver(1);
    EXPECT_EQ(shows(), "2") << "a failed ask changes nothing";
    game.shared->ComeBack();

    auto& chats = QuobModule::Get<IQuobChat>();
    // Cleared through the module, not by opening the dialog, so the badge has to hear of it from
    // there: of two unread dialogs one is left.
    chats.ClearDialogBadgeWithProfile(chat.bravo.id);
    game.SettleOver();
    EXPECT_EQ(shows(), "1") << "a dialog read elsewhere";

    // No dialog is unread after the next line, but a badge that is switched off keeps its old 1.
    // Only switching it on again makes it ask and hide.
    badge.Object().SetActive(false);
    chats.ClearDialogBadgeWithProfile(cora.id);
    game.SettleOver();
    EXPECT_EQ(badge.Count->PlainText(), "1") << "switched off, it no longer listens";
    badge.Object().SetActive(true);
    game.SettleOver();
    EXPECT_EQ(shows(), "none");
}

/// The menu in each of its modes, at 4:3, 16:9 and 20:9.
class MessageMenuLayout : public testing::TestWithParam<Int2> {};

TEST_P(MessageMenuLayout, EveryModeFitsItsPanelWithNothingOverlapping) {
    ChatWithBravo chat(Transport::Embedded, GetParam());
    OnlineGame& game = chat.game;
    // Signs in again, so it has to come before the chat is opened. Without the role the menu would
    // offer no Ban for the last mode.
    chat.MakeModerator();
    chat.OpenChat();
    game.TypeInto("Write a message", "Shall we race to the peak?");
    game.Click("Send");
    SimpleChatMessage& mine = AwaitRow(
        game, [](const ChatMessage& message) { return message.ContentRawData == "Shall we race to the peak?"; });
    const auto check = [&](MessagePopup& menu, const std::string& mode) {
        SCOPED_TRACE(mode);
        game.Snap(fmt::format("message_menu_{}_{}x{}", mode, GetParam().x, GetParam().y));
        const Rect screen{{0, 0}, Vec2(GetParam())};
        const Rect panel = RectTransform::Of(*menu.Object().FindChild("Panel")).ScreenArea();
        // A rectangle equals its intersection with another only if it lies wholly inside it. On a
        // screen 1024 wide, a panel reaching to 1100 would be cut off at 1024 and differ.
        EXPECT_EQ(panel.Intersection(screen), panel) << "the menu is on the screen";
        std::vector<Rect> parts;
        for (SceneObject* part : {&menu.DisplayName->Object(), &menu.MessageContent->Object(),
                                  &menu.EditField->Object(), menu.BanPanel.Get()}) {
            // Only active parts are gathered, so the numbers in the messages below depend on the
            // mode: 0 is the name, and 1 is the message text in plain mode but the edit field in
            // edit mode.
            if (part->IsActive()) parts.push_back(RectTransform::Of(*part).ScreenArea());
        }
        for (const Ref<SceneObject>& button : {menu.ViewProfileButton, menu.EditButton, menu.SaveButton,
                                               menu.DeleteButton, menu.BanButton, menu.ConfirmBanButton}) {
            if (!button->IsActive()) continue;
            parts.push_back(RectTransform::Of(*button).ScreenArea());
            Text& label = button->FindChild("Label")->Require<Text>();
            // One unit is allowed for rounding: in a box 100 wide a label of 100.6 passes and one
            // of 101.5 fails.
            EXPECT_LE(label.PreferredWidth(), RectTransform::Of(label).Size().x + 1) << label.PlainText() << " fits";
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].Intersection(panel), parts[i]) << "part " << i << " lies inside the panel";
            // Starting after i compares each pair once and no part with itself; four parts make
            // six pairs.
            for (size_t j = i + 1; j < parts.size(); ++j) {
                const Rect both = parts[i].Intersection(parts[j]);
                EXPECT_TRUE(both.IsEmpty()) << "parts " << i << " and " << j << " overlap";
            }
        }
    };
    MessagePopup& menu = LongPress(game, mine);
    check(menu, "plain");
    game.Click("Edit");
    check(menu, "edit");
    game.Click("MessagePopup/Close");
    // Ban is offered to a moderator on another player's message, so the third mode needs Bravo's
    // row. The popup is the same object as before, which is why `menu` is used again.
    LongPress(game, *RowSaying("<i>hey</i>"));
    game.Click("Ban");
    check(menu, "ban");
}

// The empty first argument leaves the suite without a prefix. The sizes are written like 1024x768
// because a test's name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, MessageMenuLayout, testing::Values(Int2{1024, 768}, Int2{1280, 720}, Int2{2400, 1080}),
                         [](const testing::TestParamInfo<Int2>& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace vq
