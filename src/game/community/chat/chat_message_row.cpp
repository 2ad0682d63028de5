/*
 * Draws a chat message into a row, either as one string of markup or as a bubble with separate
 * name, date, text and avatar. Display stores the message first, sets the text, and lets ShowSlot
 * choose the sticker or item picture from the stored copy. The taps and the menu read that same
 * copy, so they act on whatever the row showed last. Text rows also share one table of finished
 * markup, which spares them building and measuring it again.
 */
#include "game/community/chat/chat_message_row.h"

#include <unordered_map>

#include "engine/ui/rect_transform.h"
#include "game/accounts/avatars/avatar_drawer.h"
#include "game/accounts/profile/signed_in.h"
#include "game/backend/core/quob_module.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/widgets/long_click_trigger.h"
#include "game/backend/ui/window_request.h"
#include "game/community/chat/chat_local_config.h"
#include "game/community/chat/chat_prefabs.h"
#include "game/community/chat/chat_utils.h"
#include "game/community/chat/quob_chat_module.h"
#include "game/economy/items/catalog_utils.h"
#include "game/economy/items/item_sprites.h"

namespace vq {

// The parts of the prefix follow each other without spaces: when Ann tags Bob and writes "hi" with
// dates on, the row reads "[Ann][12:30:05][Bob] hi". The tag's own colour is nested inside the
// author's.
std::string SimpleChatMessage::MarkupOf(const ChatMessage& message, bool showDate) {
    using namespace ChatUtils;
    const bool system = message.Target == ChatTarget::SYSTEM;
    std::string prefix = MarkNickName(system ? SystemName : std::string_view(message.Sender.DisplayName));
    if (showDate) prefix += MarkDate(message.CreationDateUTC);
    // Returns before the tag, the state and the content kind are looked at, so a system message is
    // its escaped text in italics.
    if (system) {
        const Color color = QuobScriptable::Get<ChatLocalConfig>().SystemTextColor;
        return AddColorTag(color, prefix + " " + MarkAsItalic(EscapeMarkup(message.ContentRawData)));
    }
    if (message.TaggedProfile)
        prefix += AddColorTag(ChatColorFactory::GetTagColor(), MarkNickName(message.TaggedProfile->DisplayName));
    const Color color = ChatColorFactory::GetProfileColor(message.Sender.ProfileID);
    // Tested before the content kind, so a deleted message shows the notice in place of its text,
    // whatever it held.
    if (message.State == MessageState::DELETED) return AddColorTag(color, prefix + " " + MarkAsItalic(DeletedText));
    if (message.ContentType == MessageContent::MESSAGE)
        return AddColorTag(color, prefix + " " + EscapeMarkup(message.ContentRawData));
    // The content of the other kinds is data to parse, not text to read, so the line ends after
    // the prefix and the picture comes from ShowSlot.
    return AddColorTag(color, prefix + " ");
}

namespace {

/// What a row drew for a message, so that a row that scrolls back to it builds nothing anew.
struct Drawn {
    // This and the next three fields must equal the message's for the entry to be used again. A
    // deletion changes the state and an edit the content, so either one is drawn afresh.
    std::string chat;
    std::string sender;
    MessageState state{};
    std::string content;
    std::string markup;
    // The width of the bracketed name alone, without date or text.
    float nameWidth = 0;
};

// One table for all text rows, made at the first call and kept for the life of the process.
std::unordered_map<std::string, Drawn>& DrawnMessages() {
    static std::unordered_map<std::string, Drawn> drawn;
    return drawn;
}

}  // namespace

void SimpleChatMessage::Display(const ChatMessage& message) {
    // Bounds the table: once it holds this many entries, the next message drawn anew empties it
    // whole before being stored.
    constexpr size_t kMostRemembered = 4096;
    message_ = message;
    // The row may have been waiting on a claim for the message it showed before; the new one
    // starts without that block.
    isSlotRequest_ = false;
    auto& remembered = DrawnMessages();
    const auto found = remembered.find(message.MessageID);
    if (found != remembered.end() && found->second.chat == message.ChatID &&
        found->second.sender == message.Sender.ProfileID && found->second.state == message.State &&
        found->second.content == message.ContentRawData) {
        Body->SetText(found->second.markup);
        if (ClickableArea) RectTransform::Of(*ClickableArea).SetWidth(found->second.nameWidth);
        return ShowSlot();
    }
    const bool system = message.Target == ChatTarget::SYSTEM;
    // The body holds just the name for a moment, so that its preferred width gives the size of the
    // area to tap. The full markup must replace it after the measuring, not before.
    Body->SetText(
        ChatUtils::MarkNickName(system ? ChatUtils::SystemName : std::string_view(message.Sender.DisplayName)));
    const float nameWidth = Body->PreferredWidth();
    if (ClickableArea) RectTransform::Of(*ClickableArea).SetWidth(nameWidth);
    std::string markup = MarkupOf(message, QuobScriptable::Get<ChatLocalConfig>().ShowDate);
    Body->SetText(markup);
    if (remembered.size() >= kMostRemembered) remembered.clear();
    // Messages without an ID would all share one key, so they are not remembered. The markup can
    // be moved from here because the body has already been given it.
    if (!message.MessageID.empty())
        remembered[message.MessageID] = {message.ChatID,         message.Sender.ProfileID, message.State,
                                         message.ContentRawData, std::move(markup),        nameWidth};
    ShowSlot();
}

void SimpleChatMessage::OnCreate() {
    // The trigger may sit on a child that is switched off, so inactive ones are searched too. A
    // row without a trigger has no menu.
    if (auto* press = Object().GetInChildren<LongClickTrigger>(Inactive::Include))
        press->OnLongClick.Add(this, &SimpleChatMessage::OpenMenu);
}

void SimpleChatMessage::OpenMenu() {
    if (message_.State != MessageState::DELETED) ShowMenu();
}

// Unlike a text row, a bubble opens its menu for a deleted message too.
void BubbleChatMessage::OpenMenu() {
    ShowMenu();
}

void SimpleChatMessage::ShowMenu() {
    // The answer is matched to the row by message ID, so a message without one gets no menu.
    if (message_.MessageID.empty()) return;
    // The row may show another message by the time that the answer comes.
    PopupViewer::ShowMessagePopup(message_, {this, [this](const ChatMessage& changed) {
                                                 if (changed.MessageID == message_.MessageID) Display(changed);
                                             }});
}

void SimpleChatMessage::ShowSlot() {
    if (!SlotDrawer) return;
    std::shared_ptr<Sprite> sprite;
    float size = StickerSize;
    // A deleted sticker or item keeps no slot, so nothing is left to tap.
    if (message_.State != MessageState::DELETED) {
        // Each getter gives none for another kind or for content that fails to parse, so at most
        // one branch finds something to draw.
        if (const auto sticker = ChatUtils::GetSticker(message_)) {
            sprite = QuobScriptable::Get<StickersIcons>().GetSprite(sticker->ID);
        } else if (const auto item = ChatUtils::GetItem(message_)) {
            sprite = AvatarUtils::GetSprite(*CatalogUtils::ToQuobInventoryItem(*item));
            size = ItemSize;
        }
    }
    // A reused row may still show the slot of its last message, so it is switched off explicitly
    // when there is no picture.
    SlotDrawer->Object().SetActive(sprite != nullptr);
    if (!sprite) return;
    SlotDrawer->SetSprite(sprite);
    RectTransform::Of(*SlotDrawer).SetWidth(size);
    RectTransform::Of(*SlotDrawer).SetHeight(size);
}

void BubbleChatMessage::Display(const ChatMessage& message) {
    message_ = message;
    isSlotRequest_ = false;
    const auto& config = QuobScriptable::Get<ChatLocalConfig>();
    const bool system = message.Target == ChatTarget::SYSTEM;
    // System messages are ruled out first, so one never takes the player's own bubble colour,
    // whatever sender it carries.
    const bool mine = !system && message.Sender.ProfileID == SignedInID();
    Nickname->SetLiteral(system ? ChatUtils::SystemName : std::string_view(message.Sender.DisplayName));
    Date->Object().SetActive(config.ShowDate);
    if (config.ShowDate) Date->SetText(ChatUtils::MarkDate(message.CreationDateUTC));
    std::string body;
    // The tagged name leads the text: a tag of Bob with "hi" reads "[Bob] hi". For an untagged
    // sticker or item the body stays empty.
    if (message.TaggedProfile && !system)
        body = ChatUtils::AddColorTag(ChatColorFactory::GetTagColor(),
                                      ChatUtils::MarkNickName(message.TaggedProfile->DisplayName)) +
               " ";
    if (message.State == MessageState::DELETED) {
        body += ChatUtils::MarkAsItalic(ChatUtils::DeletedText);
    } else if (system) {
        body += ChatUtils::MarkAsItalic(EscapeMarkup(message.ContentRawData));
    } else if (message.ContentType == MessageContent::MESSAGE) {
        body += EscapeMarkup(message.ContentRawData);
    }
    Body->SetText(ChatUtils::AddColorTag(config.BubbleTextColor, body));
    // Tests the bare body, because the colour tag around it makes the drawn string non-empty even
    // when there is nothing to read.
    Body->Object().SetActive(!body.empty());
    if (Bubble) {
        Bubble->SetColor(system ? config.SystemBubbleColor : mine ? config.OwnerBubbleColor : kWhite);
    }
    if (Avatar) {
        Avatar->Object().SetActive(!system);
        if (!system) Avatar->LoadProfileAvatar(message.Sender.ProfileID, message.Sender.Avatar);
    }
    ShowSlot();
}

void SimpleChatMessage::ClickNickName() {
    // A system message or an author without an ID leaves nobody to tag.
    if (message_.Target == ChatTarget::SYSTEM || message_.Sender.ProfileID.empty()) return;
    TagAction(message_.Sender);
}

void SimpleChatMessage::OnClickSlot() {
    if (message_.ContentType != MessageContent::ITEM || message_.State == MessageState::DELETED || isSlotRequest_)
        return;
    // Set before the request, so further taps are ignored while it runs. Both outcomes clear it;
    // otherwise the item could not be tapped again until the row is next displayed.
    isSlotRequest_ = true;
    const auto claimed = [this](const QuobClaimItemFromMessageResult& result) {
        isSlotRequest_ = false;
        if (result.GrantedItem) PopupViewer::ShowItemPopup(result.GrantedItem->ItemID, "Success");
    };
    const auto failed = [this](const QuobClaimItemFromMessageResult& result) {
        isSlotRequest_ = false;
        PopupViewer::ShowFabError(result.Error);
    };
    QuobModule::Get<QuobChatModule>().ClaimItemFromChat(
        message_.ChatID, message_.MessageID, {this, [claimed, failed](const QuobClaimItemFromMessageResult& result) {
                                                  result.IsSuccess ? claimed(result) : failed(result);
                                              }});
}

}  // namespace vq
