/*
 * Checks how chat looks and works for two riders on a server behind HTTP, run at three screen
 * sizes. The first test chooses a sticker and an item in their pickers, sends them, reads them
 * back from the server as the other rider and measures the rows of the global chat. The second has
 * the other rider and the server post one message of each kind to a private chat, then checks the
 * text, colours and sizes of every bubble. The helpers find rows by message id and cells by what
 * is active, since hidden ones may remain in the scene.
 */
#include "engine/content/scenes.h"
#include "engine/ui/markup.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/backend/core/config/quob_scriptable.h"
#include "game/community/chat/chat_local_config.h"
#include "game/community/chat/chat_message_row.h"
#include "game/community/chat/chat_utils.h"
#include "game/community/chat/chat_view.h"
#include "game/community/chat/items_popup.h"
#include "game/community/chat/stickers_popup.h"
#include "game/community/notifications/notification_window.h"
#include "game/economy/inventory/inventory_results.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "protocol/community/chat.h"
#include "protocol/economy/inventory.h"
#include "server/cloud/accounts/display_names.h"
#include "server/cloud/community/chats.h"
#include "support/online_game.h"
#include "support/shopper.h"

namespace vq {
namespace {

/// Two riders on a server behind HTTP, at one shape of screen.
class ChatRows : public testing::TestWithParam<Int2> {
protected:
    // Goes into the snapshots' names, so that runs at different sizes don't overwrite each other's
    // pictures.
    std::string Size() const { return fmt::format("{}x{}", GetParam().x, GetParam().y); }
};

bool Inside(const Rect& inner, const Rect& outer) {
    // One unit of slack at each edge keeps rounding in the layout from failing a check.
    constexpr float kSlack = 1;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

Rect ScreenOf(const Component& component) {
    return RectTransform::Of(component).ScreenArea();
}

/// Every cell that the picker shows lies within its grid, and the grid within the dialog, on the screen.
template <class Cell>
void ExpectCellsFit(OnlineGame& game, std::string_view popup, Int2 size) {
    const Rect panel = RectTransform::Of(game.Widget(fmt::format("{}/Panel", popup))).ScreenArea();
    const Rect grid = RectTransform::Of(game.Widget(fmt::format("{}/Grid", popup))).ScreenArea();
    const Rect screen{{0, 0}, Vec2(size)};
    EXPECT_TRUE(Inside(panel, screen)) << popup;
    EXPECT_TRUE(Inside(grid, panel)) << popup << ": the grid lies within the dialog";
    // Across, every cell fits; rows past the grid's foot scroll into it.
    for (const Cell* cell : FindComponents<Cell>()) {
        if (!cell->Object().IsActive()) continue;
        const Rect area = ScreenOf(*cell);
        // The cell's top and bottom are replaced by the grid's, which leaves only its sides to be
        // tested. A cell from 100 to 200 across passes in a grid from 90 to 400, however far down
        // it lies.
        EXPECT_TRUE(Inside({{area.min.x, grid.min.y}, {area.max.x, grid.max.y}}, grid)) << popup;
    }
}

/// Those that can be tapped without scrolling.
template <class Cell>
std::vector<Cell*> InView(OnlineGame& game, std::string_view popup) {
    // Unlike ExpectCellsFit this tests height as well, since a click on a cell that is scrolled
    // out would land on something else.
    const Rect grid = RectTransform::Of(game.Widget(fmt::format("{}/Grid", popup))).ScreenArea();
    std::vector<Cell*> visible;
    for (Cell* cell : FindComponents<Cell>())
        if (cell->Object().IsActive() && Inside(ScreenOf(*cell), grid)) visible.push_back(cell);
    return visible;
}

// Hidden cells are left out. The sticker test picks cells by their place in this order.
template <class Cell>
std::vector<Cell*> Shown() {
    std::vector<Cell*> shown;
    for (Cell* cell : FindComponents<Cell>())
        if (cell->Object().IsActive()) shown.push_back(cell);
    return shown;
}

// Counts the lit toggles themselves and doesn't ask the group, so two lit at once would show.
int TogglesOn(const ToggleGroup& group) {
    int on = 0;
    for (const Toggle* toggle : group.Object().GetAllInChildren<Toggle>())
        on += toggle->IsOn() && toggle->Object().IsActive();
    return on;
}

Vec2 SizeOf(const Component& component) {
    return RectTransform::Of(component).Size();
}

// Reads the global chat from the server as the given player, which shows what that player is sent
// and not what this client has drawn.
std::vector<ChatMessage> Latest(const TestPlayer& reader, int count) {
    return reader
        .Call(ServerFunctions::GetMessagesFromChatMethod,
              GetChatMessagesRequest{{}, std::string(ChatIDs::Global), count})
        ->Messages;
}

TEST_P(ChatRows, BothPickersSendWhatIsChosenAndTheOtherRiderSeesIt) {
    OnlineGame game(Transport::Http, {.scene = "lobby", .size = GetParam()});
    game.Step(3);
    game.SettleOver(0.4f);
    const Shopper self = game.Self();
    const TestPlayer other = game.NewPlayer();
    game.Click("Chat");
    game.SettleOver(0.4f);

    game.Click("ChatView/Input/Stickers");
    game.SettleOver(0.4f);
    auto& stickers = *FindComponent<SelectStickerPopup>();
    ASSERT_EQ(Shown<StickerDrawer>().size(), 12u) << "the title's pack";
    EXPECT_FALSE(stickers.SendButton->IsActive()) << "nothing is chosen yet";
    // Called directly, because the button is hidden and can't be clicked.
    stickers.SelectStickerHandler();
    EXPECT_TRUE(stickers.Object().IsActive()) << "Send with nothing chosen does nothing";
    ExpectCellsFit<StickerDrawer>(game, "StickersPopup", GetParam());
    // Two cells are tapped in turn: the second must put out the first, and the choice must be the
    // later one, the cell at index 3.
    game.ClickAt(ScreenOf(*Shown<StickerDrawer>()[1]).Center());
    game.ClickAt(ScreenOf(*Shown<StickerDrawer>()[3]).Center());
    EXPECT_EQ(TogglesOn(*stickers.Group), 1) << "one sticker at a time";
    ASSERT_TRUE(stickers.SelectedSticker());
    EXPECT_EQ(stickers.SelectedSticker()->ID, "sticker_wow");
    game.Step(2);
    game.Snap("sticker_picker_" + Size());
    game.Click("StickersPopup/Send");
    game.SettleOver(0.4f);
    EXPECT_FALSE(stickers.Object().IsActive());
    const std::vector<ChatMessage> sticker = Latest(other, 1);
    // Stops the test here if nothing was sent, before the first message is read.
    ASSERT_EQ(sticker.size(), 1u);
    EXPECT_EQ(sticker[0].ContentType, MessageContent::STICKER);
    EXPECT_EQ(sticker[0].Sender.ProfileID, self.id);
    EXPECT_EQ(ChatUtils::GetSticker(sticker[0])->ID, "sticker_wow") << "the other rider sees the one chosen";

    // The popup is the same object as before, so a choice left over from the first showing would
    // be seen here.
    game.Click("ChatView/Input/Stickers");
    game.SettleOver(0.4f);
    EXPECT_FALSE(stickers.SelectedSticker()) << "a new showing starts with nothing chosen";
    EXPECT_FALSE(stickers.SendButton->IsActive());
    EXPECT_EQ(TogglesOn(*stickers.Group), 0);
    game.Click("StickersPopup/Close");

    // An amulet is worn, and so is never offered.
    Give(game.Service(), self, {"gear_amulet"});
    // Equipping works on one instance, so the id of the rider's own amulet is needed.
    const std::string worn = self.InstanceOf("gear_amulet");
    ASSERT_TRUE(self.Call(ServerFunctions::SetItemEquipStateMethod, FunctionEquipStateRequest{{}, worn, true}));
    // Chests are the chest window's, and not among what the inventory lists.
    const auto offered = [&] {
        // The expected count comes from the inventory itself: items that are not equipped, less
        // those in trading.
        const auto owned = game.Await<QuobGetInventoryResult>(
            [&](auto done) { QuobModule::Get<QuobInventoryModule>().GetInventory(done); });
        int count = 0;
        for (const InventoryItemPtr& item : owned.NonEquippedItems()) count += !item->IsInTrading;
        return count;
    };
    game.Click("ChatView/Input/Items");
    game.SettleOver(0.4f);
    auto& items = *FindComponent<SelectItemPopup>();
    // Taken after the amulet was put on, so it is already left out. The count serves again at the
    // end as the base for the forty new items.
    const int first = offered();
    EXPECT_EQ(int(Shown<SimpleItemDrawer>().size()), first);
    for (const SimpleItemDrawer* cell : Shown<SimpleItemDrawer>()) {
        EXPECT_NE(cell->Item()->InstanceID, worn) << "the worn amulet is not offered";
        EXPECT_NE(cell->Title->GetText(), "") << "each item is named";
    }
    EXPECT_FALSE(items.SendButton->IsActive());
    ExpectCellsFit<SimpleItemDrawer>(game, "ItemsPopup", GetParam());
    // Without a cell in view the loop below would pass without testing anything.
    ASSERT_FALSE(InView<SimpleItemDrawer>(game, "ItemsPopup").empty());
    // Every cell in view is tapped, so a cell that chose its neighbour's item would be caught. The
    // last one tapped stays chosen and is the one sent.
    for (const SimpleItemDrawer* cell : InView<SimpleItemDrawer>(game, "ItemsPopup")) {
        game.ClickAt(ScreenOf(*cell).Center());
        ASSERT_EQ(items.SelectedItem()->InstanceID, cell->Item()->InstanceID) << "a tap chooses the item tapped";
    }
    EXPECT_EQ(TogglesOn(*items.Group), 1) << "one item at a time";
    const std::string chosen = items.SelectedItem()->InstanceID;
    game.Step(2);
    game.Snap("item_picker_" + Size());
    game.Click("ItemsPopup/Send");
    game.SettleOver(0.4f);
    const std::vector<ChatMessage> item = Latest(other, 1);
    ASSERT_EQ(item.size(), 1u);
    EXPECT_EQ(item[0].ContentType, MessageContent::ITEM);
    EXPECT_EQ(ChatUtils::GetItem(item[0])->ItemInstanceId, chosen) << "the other rider sees the item chosen";

    // The global chat is in text mode: a sticker or an item follows the line's text, and sets the row's height.
    const auto row = [](const std::string& id) -> SimpleChatMessage* {
        for (SimpleChatMessage* row : FindComponents<SimpleChatMessage>())
            if (row->Object().IsActive() && row->Message().MessageID == id) return row;
        // Null and not an exception, because the wait below asks again until the row is there.
        return nullptr;
    };
    ASSERT_TRUE(game.PlayUntil([&] { return row(item[0].MessageID) != nullptr; }, 2));
    // Pairs each message with the side of its square slot: 64 for the sticker, 96 for the item.
    // The row must be just as high as that.
    for (const auto& [message, side] : {std::pair{sticker[0], 64.0f}, std::pair{item[0], 96.0f}}) {
        SCOPED_TRACE(NameOf(message.ContentType));
        SimpleChatMessage& line = *row(message.MessageID);
        ASSERT_TRUE(line.SlotDrawer->Object().IsActive());
        EXPECT_EQ(SizeOf(*line.SlotDrawer), Vec2(side, side));
        EXPECT_EQ(SizeOf(line).y, side);
        // The slot starts 4 past the end of the text: after a text 200 wide it stands at 204.
        EXPECT_FLOAT_EQ(RectTransform::Of(*line.SlotDrawer).AnchoredPosition().x, 4 + line.Body->PreferredWidth());
    }
    for (const SimpleChatMessage* line : FindComponents<SimpleChatMessage>()) {
        if (!line->Object().IsActive() || line->Message().ContentType != MessageContent::MESSAGE) continue;
        // A plain line is at least 30 high and grows with its text: one that needs 22 gets 30, one
        // that needs 58 gets 58.
        EXPECT_FLOAT_EQ(SizeOf(*line).y, std::max(30.0f, line->Body->PreferredHeight())) << line->Body->PlainText();
    }

    // Many more than at the first showing: each has its cell.
    Give(game.Service(), self, std::vector<std::string>(40, "gear_horseshoes"));
    // The picker has to add cells beyond those of its first showing, and they must still fit
    // across.
    game.Click("ChatView/Input/Items");
    game.SettleOver(0.4f);
    EXPECT_FALSE(items.SelectedItem());
    EXPECT_EQ(int(Shown<SimpleItemDrawer>().size()), first + 40)
        << "the forty new, beside the one offered, which is the rider's until it is claimed";
    ExpectCellsFit<SimpleItemDrawer>(game, "ItemsPopup", GetParam());
}

/// The bubble of the row that shows this message.
BubbleChatMessage& RowOf(const std::string& messageID) {
    // The counterpart of the row lookup above for the private chat's bubbles. It throws, so it is
    // for use once the message is known to be shown.
    for (BubbleChatMessage* row : FindComponents<BubbleChatMessage>())
        if (row->Object().IsActive() && row->Message().MessageID == messageID) return *row;
    throw std::runtime_error("no bubble shows " + messageID);
}

TEST_P(ChatRows, BubblesDrawTextsStickersItemsDeletionsAndNotices) {
    OnlineGame game(Transport::Http, {.scene = "lobby", .size = GetParam()});
    game.Step(3);
    game.SettleOver(0.4f);
    const TestPlayer self = game.Self();
    const Shopper bravo = game.NewPlayer();
    // Both riders get known names, as the tag and the sender's line are compared letter by letter.
    game.Service().Administer([&](server::Call& call) {
        server::SetDisplayName(call, bravo.id, "Bravo");
        server::SetDisplayName(call, self.id, "Ann");
    });
    // A name with markup in it shows as typed, inside its colour.
    game.Service().Administer([&](server::Call& call) {
        // Written straight into the table and not through SetDisplayName, so the name holds the
        // markup whatever that function would make of it.
        call.db.Execute("UPDATE profiles SET display_name = ? WHERE id = ?", "Bravo</color>", bravo.id);
    });
    const std::string chat = PrivateChatID(bravo.id, self.id);
    // Sends a line from Bravo to the reader and returns the message as the server stored it, with
    // the id by which its bubble is found.
    const auto send = [&](MessageContent kind, std::string content, std::string tagged = {}) {
        // The kind decides which field takes the content: the body, the sticker's id or the item's
        // instance id. The other two stay unset. The choice between them yields the field itself,
        // which is why it can be assigned to.
        FunctionSendChatMessageRequest line{.ChatID = chat,
                                            .ReceiverProfileID = std::move(tagged),
                                            .InterlocutorProfileID = self.id,
                                            .ContentType = kind};
        (kind == MessageContent::MESSAGE   ? line.MessageBody
         : kind == MessageContent::STICKER ? line.StickerID
                                           : line.ItemInstanceID) = std::move(content);
        return bravo.Call(ServerFunctions::SendMessageToChatMethod, line)->Message;
    };
    const ChatMessage text = send(MessageContent::MESSAGE, "Race you to the peak!", self.id);
    // The last 200 letters hold no space, so wrapping is also tried on a run that offers no place
    // to break.
    const ChatMessage longText = send(MessageContent::MESSAGE, std::string(40, 'o') + " " + std::string(200, 'w'));
    const ChatMessage sticker = send(MessageContent::STICKER, "sticker_wow");
    const ChatMessage item = send(MessageContent::ITEM, bravo.Items().at(0).ItemInstanceId);
    const ChatMessage gone = send(MessageContent::STICKER, "sticker_gg");
    ASSERT_TRUE(
        bravo.Call(ServerFunctions::DeleteChatMessageMethod, FunctionChatMessageRequest{{}, chat, gone.MessageID}));
    // Declared outside because the call below fills it in from within its lambda.
    ChatMessage notice;
    game.Service().Administer(
        [&](server::Call& call) { notice = server::Chats::PostNotice(call, chat, "The trail <b>opens</b> at dawn"); });

    game.Click("Inbox");
    game.SettleOver(0.4f);
    game.Click("PRIVATE");
    game.SettleOver(0.4f);
    game.Click("DialogSlot");
    // Answers with a bool where RowOf would throw, so that it can be polled while the dialog
    // loads.
    const auto shows = [](const std::string& id) {
        return std::ranges::any_of(FindComponents<BubbleChatMessage>(), [&](const BubbleChatMessage* row) {
            return row->Object().IsActive() && row->Message().MessageID == id;
        });
    };
    // The notice was posted last, so waiting for it gives the earlier messages time to arrive as
    // well.
    ASSERT_TRUE(game.PlayUntil([&] { return shows(notice.MessageID); }, 3));
    // Gives the chat a bubble of the reader's own for the colour check at the end.
    game.TypeInto("Write a message", "You're on");
    game.Click("NotificationWindow/Send");
    ASSERT_TRUE(game.PlayUntil([&] { return game.Sees("You're on"); }, 3));
    game.SettleOver(0.4f);

    const auto& config = QuobScriptable::Get<ChatLocalConfig>();
    // The ink of an ordinary bubble, kept to compare the reader's own bubbles with. It has to
    // differ from the notice's text colour, or the check of that colour below would prove nothing.
    const Color ink = RowOf(text.MessageID).Body->GetColor();
    EXPECT_NE(ink, config.BubbleTextColor);
    {
        SCOPED_TRACE("a player's text, tagging the reader");
        BubbleChatMessage& row = RowOf(text.MessageID);
        // The opening bracket in the name is escaped, so the name can't close its colour early,
        // and the plain text reads as it was typed.
        EXPECT_EQ(row.Nickname->GetText(),
                  ChatUtils::AddColorTag(ChatColorFactory::GetProfileColor(bravo.id), "Bravo<lt>/color>"));
        EXPECT_EQ(row.Nickname->PlainText(), "Bravo</color>");
        EXPECT_EQ(row.Date->PlainText(), BubbleChatMessage::FormatDate(text.CreationDateUTC));
        EXPECT_EQ(row.Body->GetText(),
                  ChatUtils::AddColorTag(config.TagTextColor, "[<b>Ann</b>]") + "Race you to the peak!")
            << "the text right after the tag";
        EXPECT_EQ(row.Bubble->GetColor(), kWhite);
        EXPECT_FALSE(row.SlotDrawer->Object().IsActive());
        // The sizes build on each other: a body 26 high gives a bubble of 50, and the bubble a row
        // of 90, with 24 and 40 added around them.
        EXPECT_EQ(SizeOf(*row.Body), Vec2(372, 26));
        EXPECT_EQ(SizeOf(*row.Bubble), Vec2(400, 50));
        EXPECT_EQ(SizeOf(row).y, 90);
    }
    {
        SCOPED_TRACE("a long text");
        BubbleChatMessage& row = RowOf(longText.MessageID);
        const float body = SizeOf(*row.Body).y;
        EXPECT_GT(body, 60) << "it wraps";
        EXPECT_FLOAT_EQ(body, row.Body->PreferredHeight());
        // Bubble and row grow by what the body has over one line of 26. A body of 100 gives a
        // bubble of 124 and a row of 164.
        EXPECT_FLOAT_EQ(SizeOf(*row.Bubble).y, 50 + body - 26);
        EXPECT_FLOAT_EQ(SizeOf(row).y, 90 + body - 26);
    }
    for (const ChatMessage* slot : {&sticker, &item}) {
        SCOPED_TRACE(NameOf(slot->ContentType));
        BubbleChatMessage& row = RowOf(slot->MessageID);
        EXPECT_TRUE(row.SlotDrawer->Object().IsActive());
        EXPECT_NE(row.SlotDrawer->GetSprite(), nullptr);
        EXPECT_EQ(SizeOf(*row.SlotDrawer), Vec2(100, 100));
        EXPECT_EQ(SizeOf(*row.Bubble), Vec2(125, 135));
        // The bubble's 135 and the same 40 around it as for a text.
        EXPECT_EQ(SizeOf(row).y, 175);
        // The body is emptied, so no text of a row used before shows beside the picture.
        EXPECT_EQ(row.Body->GetText(), "");
    }
    {
        SCOPED_TRACE("a deleted sticker");
        BubbleChatMessage& row = RowOf(gone.MessageID);
        EXPECT_EQ(row.Body->GetText(), "<i>This message has been deleted</i>");
        EXPECT_FALSE(row.SlotDrawer->Object().IsActive()) << "it keeps no slot";
        // A deleted sticker goes back to the size of a one-line text, as its slot no longer takes
        // room.
        EXPECT_EQ(SizeOf(*row.Bubble), Vec2(400, 50));
        EXPECT_EQ(SizeOf(row).y, 90);
    }
    {
        SCOPED_TRACE("the server's notice");
        BubbleChatMessage& row = RowOf(notice.MessageID);
        EXPECT_EQ(row.Nickname->PlainText(), "System");
        // The markup typed in the notice is escaped and shows as written, while the italics around
        // it are the row's own and take effect.
        EXPECT_EQ(row.Body->GetText(), "<i>The trail <lt>b>opens<lt>/b> at dawn</i>");
        EXPECT_EQ(row.Body->GetColor(), config.BubbleTextColor);
        EXPECT_EQ(row.Bubble->GetColor(), config.SystemBubbleColor);
        EXPECT_EQ(row.Date->PlainText(), BubbleChatMessage::FormatDate(notice.CreationDateUTC));
    }
    for (BubbleChatMessage* row : FindComponents<BubbleChatMessage>()) {
        // Passes over hidden rows and those of other senders, which leaves the reply typed above.
        if (!row->Object().IsActive() || row->Message().Sender.ProfileID != self.id) continue;
        EXPECT_EQ(row->Bubble->GetColor(), config.OwnerBubbleColor) << "the reader's own";
        EXPECT_EQ(row->Body->GetColor(), ink);
    }
    // Month comes before day, and the hour loses its leading zero while the minutes keep theirs:
    // 09:05 becomes 9:05.
    EXPECT_EQ(BubbleChatMessage::FormatDate(*ParseDate("2027-03-10T09:05:00Z")), "03/10/2027 9:05");
    game.Snap("bubble_chat_" + Size());
    // Position 1 is the top of the list, so the second picture shows the oldest messages. The
    // steps after it let the scroll take effect.
    FindComponent<NotificationWindow>()->Object().GetInChildren<ChatScroller>()->GetScroll().SetVerticalPosition(1);
    game.Step(2);
    game.Snap("bubble_chat_top_" + Size());
}

// Runs both tests at a 4:3, a 16:9 and a 20:9 screen. The size names each run, as in 1024x768,
// with no sign in it that a test name may not contain.
INSTANTIATE_TEST_SUITE_P(, ChatRows, testing::Values(Int2(1024, 768), Int2(1280, 720), Int2(2400, 1080)),
                         [](const testing::TestParamInfo<Int2>& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace vq
