#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "protocol/community/chat.h"

namespace vq {

/// A row of a chat in text mode: one line of markup, the name of its author to tap, and a sticker or an item.
class SimpleChatMessage : public Component, public IScrollableItem<ChatMessage> {
public:
    Ref<Text> Body;
    Ref<SceneObject> ClickableArea;  ///< Over the name: a tap tags the author.
    Ref<vq::Image> SlotDrawer;       ///< The sticker or the item; a tap on an item claims it.
    float StickerSize = 50;
    float ItemSize = 100;
    COMPONENT(SimpleChatMessage, Body, ClickableArea, SlotDrawer, StickerSize, ItemSize);

    /// Whom a tap on the name tags.
    Callback<const ChatMember&> TagAction;

    const ChatMessage& Message() const { return message_; }
    void Display(const ChatMessage& message) override;

    void ClickNickName();
    void OnClickSlot();
    OPERATIONS(ClickNickName, OnClickSlot);

    /// The markup that the row shows for the message.
    static std::string MarkupOf(const ChatMessage& message, bool showDate);

protected:
    void OnCreate() override;
    /// The message's menu; in text mode none for a deleted one.
    virtual void OpenMenu();
    void ShowMenu();
    void ShowSlot();

    ChatMessage message_;
    bool isSlotRequest_ = false;
};

class AvatarDrawer;

/// A row of a chat in bubble mode: the author's avatar, name and time over a bubble, the player's own in their colour.
class BubbleChatMessage : public SimpleChatMessage {
public:
    Ref<Text> Nickname, Date;
    Ref<vq::Image> Bubble;
    Ref<AvatarDrawer> Avatar;
    COMPONENT(BubbleChatMessage, Nickname, Date, Bubble, Avatar);
    OPERATIONS(ClickNickName, OnClickSlot);

    void Display(const ChatMessage& message) override;

protected:
    void OpenMenu() override;
};

}  // namespace vq
