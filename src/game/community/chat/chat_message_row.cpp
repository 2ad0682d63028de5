#include "game/community/chat/chat_message_row.h"

#include <fmt/chrono.h>

#include <unordered_map>

#include "engine/device/device.h"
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

void ChatMessageRow::OnCreate() {
    if (auto* press = Object().GetInChildren<LongClickTrigger>(Inactive::Include))
        press->OnLongClick.Add(this, &ChatMessageRow::OpenMenu);
}

void ChatMessageRow::OpenMenu() {
    if (message_.MessageID.empty()) return;
    // The row may show another message by the time that the answer comes.
    PopupViewer::ShowMessagePopup(message_, {this, [this](const ChatMessage& changed) {
                                                 if (changed.MessageID == message_.MessageID) Display(changed);
                                             }});
}

std::shared_ptr<Sprite> ChatMessageRow::SlotPicture() const {
    // A deleted sticker or item keeps no slot, so nothing is left to tap.
    if (message_.State == MessageState::DELETED) return nullptr;
    if (const auto sticker = ChatUtils::GetSticker(message_))
        return QuobScriptable::Get<StickersIcons>().GetSprite(sticker->ID);
    if (const auto item = ChatUtils::GetItem(message_))
        return AvatarUtils::GetSprite(*CatalogUtils::ToQuobInventoryItem(*item));
    return nullptr;
}

void ChatMessageRow::ClickNickName() {
    if (message_.Target == ChatTarget::SYSTEM || message_.Sender.ProfileID.empty()) return;
    TagAction(message_.Sender);
}

void ChatMessageRow::OnClickSlot() {
    if (message_.ContentType != MessageContent::ITEM || message_.State == MessageState::DELETED || isSlotRequest_)
        return;
    isSlotRequest_ = true;
    QuobModule::Get<QuobChatModule>().ClaimItemFromChat(
        message_.ChatID, message_.MessageID, {this, [this](const QuobClaimItemFromMessageResult& result) {
                                                  isSlotRequest_ = false;
                                                  if (!result.IsSuccess) return PopupViewer::ShowFabError(result.Error);
                                                  if (result.GrantedItem)
                                                      PopupViewer::ShowItemPopup(result.GrantedItem->ItemID, "Success");
                                              }});
}

std::string SimpleChatMessage::MarkupOf(const ChatMessage& message, bool showDate) {
    using namespace ChatUtils;
    const bool system = message.Target == ChatTarget::SYSTEM;
    std::string prefix = MarkNickName(system ? SystemName : std::string_view(message.Sender.DisplayName));
    if (showDate) prefix += MarkDate(message.CreationDateUTC);
    if (system) {
        const Color color = QuobScriptable::Get<ChatLocalConfig>().SystemTextColor;
        return AddColorTag(color, prefix + " " + MarkAsItalic(EscapeMarkup(message.ContentRawData)));
    }
    if (message.TaggedProfile)
        prefix += AddColorTag(ChatColorFactory::GetTagColor(), MarkNickName(message.TaggedProfile->DisplayName));
    const Color color = ChatColorFactory::GetProfileColor(message.Sender.ProfileID);
    if (message.State == MessageState::DELETED) return AddColorTag(color, prefix + " " + MarkAsItalic(DeletedText));
    if (message.ContentType == MessageContent::MESSAGE)
        return AddColorTag(color, prefix + " " + EscapeMarkup(message.ContentRawData));
    return AddColorTag(color, prefix + " ");
}

namespace {

/// What a row drew for a message, so that a row that scrolls back to it builds nothing anew.
struct Drawn {
    std::string chat;
    std::string sender;
    MessageState state{};
    std::string content;
    std::string markup;
    float nameWidth = 0;
};

std::unordered_map<std::string, Drawn>& DrawnMessages() {
    static std::unordered_map<std::string, Drawn> drawn;
    return drawn;
}

}  // namespace

void SimpleChatMessage::OnCreate() {
    ChatMessageRow::OnCreate();
    defaultHeight_ = RectTransform::Of(*this).SizeDelta().y;
    slotLeft_ = RectTransform::Of(*SlotDrawer).AnchoredPosition().x;
}

void SimpleChatMessage::Display(const ChatMessage& message) {
    constexpr size_t kMostRemembered = 4096;
    message_ = message;
    auto& remembered = DrawnMessages();
    const auto found = remembered.find(message.MessageID);
    if (found != remembered.end() && found->second.chat == message.ChatID &&
        found->second.sender == message.Sender.ProfileID && found->second.state == message.State &&
        found->second.content == message.ContentRawData) {
        Body->SetText(found->second.markup);
        if (ClickableArea) RectTransform::Of(*ClickableArea).SetWidth(found->second.nameWidth);
    } else {
        const bool system = message.Target == ChatTarget::SYSTEM;
        Body->SetText(
            ChatUtils::MarkNickName(system ? ChatUtils::SystemName : std::string_view(message.Sender.DisplayName)));
        const float nameWidth = Body->PreferredWidth();
        if (ClickableArea) RectTransform::Of(*ClickableArea).SetWidth(nameWidth);
        std::string markup = MarkupOf(message, QuobScriptable::Get<ChatLocalConfig>().ShowDate);
        Body->SetText(markup);
        if (remembered.size() >= kMostRemembered) remembered.clear();
        if (!message.MessageID.empty())
            remembered[message.MessageID] = {message.ChatID,         message.Sender.ProfileID, message.State,
                                             message.ContentRawData, std::move(markup),        nameWidth};
    }
    const std::shared_ptr<Sprite> picture = IsSlotMessage() ? SlotPicture() : nullptr;
    SlotDrawer->Object().SetActive(picture != nullptr);
    if (picture) SlotDrawer->SetSprite(picture);
    Resize(picture);
}

void SimpleChatMessage::OpenMenu() {
    if (message_.State != MessageState::DELETED) ChatMessageRow::OpenMenu();
}

void SimpleChatMessage::Resize(const std::shared_ptr<Sprite>& picture) {
    RectTransform& row = RectTransform::Of(*this);
    if (!picture) return row.SetHeight(std::max(Body->PreferredHeight(), defaultHeight_));
    const float side = message_.ContentType == MessageContent::STICKER ? StickerSize : ItemSize;
    RectTransform& slot = RectTransform::Of(*SlotDrawer);
    slot.SetAnchoredPosition({slotLeft_ + Body->PreferredWidth(), slot.AnchoredPosition().y});
    slot.SetWidth(side);
    slot.SetHeight(side);
    row.SetHeight(side);
}

std::string BubbleChatMessage::FormatDate(vq::Date date) {
    const auto local = std::chrono::floor<std::chrono::minutes>(date + Device::ZoneOffset());
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day ymd(day);
    const std::chrono::hh_mm_ss time(local - day);
    return fmt::format("{:02}/{:02}/{:04} {}:{:02}", unsigned(ymd.month()), unsigned(ymd.day()), int(ymd.year()),
                       time.hours().count(), time.minutes().count());
}

void BubbleChatMessage::OnCreate() {
    ChatMessageRow::OnCreate();
    defaultTextColor_ = Body->GetColor();
    defaultTextSize_ = RectTransform::Of(*Body).SizeDelta();
    defaultBubbleSize_ = RectTransform::Of(*Bubble).SizeDelta();
    defaultRootSize_ = RectTransform::Of(*this).SizeDelta();
}

void BubbleChatMessage::Display(const ChatMessage& message) {
    message_ = message;
    RectTransform::Of(*Body).SetSizeDelta(defaultTextSize_);
    RectTransform::Of(*Bubble).SetSizeDelta(defaultBubbleSize_);
    RectTransform::Of(*this).SetHeight(defaultRootSize_.y);
    isSlotRequest_ = false;
    const bool slot = IsSlotMessage();
    SlotDrawer->Object().SetActive(slot);
    message.Target == ChatTarget::SYSTEM ? DrawSystem() : DrawPlayer();
    Resize(slot && SlotDrawer->Object().IsActiveSelf());
}

void BubbleChatMessage::DrawSystem() {
    const auto& config = QuobScriptable::Get<ChatLocalConfig>();
    Body->SetColor(config.BubbleTextColor);
    Bubble->SetColor(config.SystemBubbleColor);
    Nickname->SetLiteral(ChatUtils::SystemName);
    Body->SetText(ChatUtils::MarkAsItalic(EscapeMarkup(message_.ContentRawData)));
    Date->SetLiteral(FormatDate(message_.CreationDateUTC));
    Avatar->LoadProfileAvatar({}, std::nullopt);  // the default picture, and no late one of an earlier author
    SlotDrawer->Object().SetActive(false);
}

void BubbleChatMessage::DrawPlayer() {
    const auto& config = QuobScriptable::Get<ChatLocalConfig>();
    const ChatMember& sender = message_.Sender;
    Body->SetColor(defaultTextColor_);
    Body->SetText("");
    Bubble->SetColor(!sender.ProfileID.empty() && sender.ProfileID == SignedInID() ? config.OwnerBubbleColor : kWhite);
    Avatar->LoadProfileAvatar(sender.ProfileID, sender.Avatar);
    Nickname->SetText(
        ChatUtils::AddColorTag(ChatColorFactory::GetProfileColor(sender.ProfileID), EscapeMarkup(sender.DisplayName)));
    Date->SetLiteral(config.ShowDate ? FormatDate(message_.CreationDateUTC) : "");
    std::string body;
    if (message_.TaggedProfile)
        body = ChatUtils::AddColorTag(ChatColorFactory::GetTagColor(),
                                      ChatUtils::MarkNickName(message_.TaggedProfile->DisplayName));
    if (message_.State == MessageState::DELETED) {
        Body->SetText(ChatUtils::MarkAsItalic(ChatUtils::DeletedText));
        SlotDrawer->Object().SetActive(false);
        return;
    }
    if (message_.ContentType == MessageContent::MESSAGE) {
        Body->SetText(body + EscapeMarkup(message_.ContentRawData));
        return;
    }
    Body->SetText(body);
    const std::shared_ptr<Sprite> picture = SlotPicture();
    // Content that does not parse leaves the bubble empty rather than showing a blank slot.
    SlotDrawer->Object().SetActive(picture != nullptr);
    if (picture) SlotDrawer->SetSprite(picture);
}

void BubbleChatMessage::Resize(bool slot) {
    RectTransform& text = RectTransform::Of(*Body);
    RectTransform& bubble = RectTransform::Of(*Bubble);
    RectTransform& root = RectTransform::Of(*this);
    if (slot) {
        RectTransform::Of(*SlotDrawer).SetSizeDelta({SlotSize, SlotSize});
        bubble.SetSizeDelta({SlotSize + 25, SlotSize + 35});
        root.SetHeight(SlotSize + 35 + 40);
        return;
    }
    const float height = std::max(Body->HeightAt(defaultTextSize_.x), defaultTextSize_.y);
    const float surplus = height - defaultTextSize_.y;
    text.SetHeight(height);
    bubble.SetHeight(defaultBubbleSize_.y + surplus);
    root.SetHeight(defaultRootSize_.y + surplus);
}

}  // namespace vq
