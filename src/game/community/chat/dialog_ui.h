#pragma once

#include "engine/ui/text.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "protocol/community/chat.h"

namespace vq {

class AvatarDrawer;
class Toggle;
class ToggleGroup;

/// What a dialog row is drawn from.
struct DialogSlotRequest {
    ChatDialogEntry DialogEntry;
    Ref<ToggleGroup> Group;
    Callback<const ChatDialogEntry&> SelectAction;
};

/// A private dialog in the inbox: the other player's picture and name, the last message as it was written, and how
/// many of theirs are unread. Switching its toggle on chooses it; its count follows the dialog's badge being cleared.
class DialogUI : public Component, public IScrollableItem<DialogSlotRequest> {
public:
    Ref<Text> DisplayName, Message, BadgeCount;
    Ref<SceneObject> BadgeBody;
    Ref<AvatarDrawer> Avatar;
    COMPONENT(DialogUI, DisplayName, Message, BadgeCount, BadgeBody, Avatar);

    const ChatDialogEntry& Dialog() const { return dialog_; }

    void Display(const DialogSlotRequest& request) override;
    /// What `OnClickDialog` calls with the other player's id.
    void SetClickAction(Callback<const std::string&> action) { clickAction_ = std::move(action); }
    void OnClickDialog();
    OPERATIONS(OnClickDialog);

private:
    void OnCreate() override;
    void OnDisable() override;
    void DrawBadge();
    void OnToggle(bool on);
    void OnUnreadMessageClear(const ChatDialogEntry& entry);

    Ref<vq::Toggle> toggle_;
    ChatDialogEntry dialog_;
    Callback<const std::string&> clickAction_;
    Callback<const ChatDialogEntry&> selectAction_;
};

class MessageDialogScroller : public PreloadScroller<DialogSlotRequest> {
public:
    COMPONENT(MessageDialogScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

}  // namespace vq
