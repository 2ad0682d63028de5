#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "protocol/community/chat.h"

namespace vq {

class AvatarDrawer;

/// What both kinds of a chat's row share: the message, a tap on its author's name to tag them, a tap on an item to
/// claim it, and the message's menu when held down.
class ChatMessageRow : public Component, public IScrollableItem<ChatMessage> {
public:
    Ref<Text> Body;
    Ref<vq::Image> SlotDrawer;  ///< The sticker or the item; a tap on an item claims it.
    COMPONENT(ChatMessageRow, Body, SlotDrawer);

    /// Whom a tap on the name tags.
    Callback<const ChatMember&> TagAction;

    const ChatMessage& Message() const { return message_; }

    void ClickNickName();
    void OnClickSlot();
    OPERATIONS(ClickNickName, OnClickSlot);

protected:
    void OnCreate() override;
    /// The message's menu, held down.
    virtual void OpenMenu();
    /// The sticker's or the item's picture; none for a deleted message or content that does not parse.
    std::shared_ptr<Sprite> SlotPicture() const;
    bool IsSlotMessage() const {
        return message_.ContentType == MessageContent::STICKER || message_.ContentType == MessageContent::ITEM;
    }

    ChatMessage message_;
    bool isSlotRequest_ = false;  ///< A claim is on its way.
};

/// A row of a chat in text mode: one line of markup, the name of its author to tap, and a sticker or an item.
class SimpleChatMessage : public ChatMessageRow {
public:
    Ref<SceneObject> ClickableArea;  ///< Over the name: a tap tags the author.
    float StickerSize = 50;
    float ItemSize = 100;
    COMPONENT(SimpleChatMessage, ClickableArea, StickerSize, ItemSize);
    OPERATIONS(ClickNickName, OnClickSlot);

    void Display(const ChatMessage& message) override;

    /// The markup that the row shows for the message.
    static std::string MarkupOf(const ChatMessage& message, bool showDate);

private:
    void OnCreate() override;
    /// None for a deleted message.
    void OpenMenu() override;
    void Resize(const std::shared_ptr<Sprite>& picture);

    float defaultHeight_ = 0;
    float slotLeft_ = 0;  ///< Where the body's text starts; the slot follows the text.
};

/// A row of a chat in bubble mode: the author's avatar, name and time over a bubble, the player's own in their colour.
class BubbleChatMessage : public ChatMessageRow {
public:
    Ref<Text> Nickname, Date;
    Ref<vq::Image> Bubble;
    Ref<AvatarDrawer> Avatar;
    float SlotSize = 100;  ///< The side of a sticker or an item.
    COMPONENT(BubbleChatMessage, Nickname, Date, Bubble, Avatar, SlotSize);
    OPERATIONS(ClickNickName, OnClickSlot);

    void Display(const ChatMessage& message) override;

    /// "MM/dd/yyyy H:mm" in local time.
    static std::string FormatDate(vq::Date date);

private:
    void OnCreate() override;
    void DrawSystem();
    void DrawPlayer();
    void Resize(bool slot);

    Color defaultTextColor_;
    Vec2 defaultTextSize_, defaultBubbleSize_, defaultRootSize_;
};

}  // namespace vq
