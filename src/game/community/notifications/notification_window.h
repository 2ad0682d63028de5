#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/ui/base_badge.h"
#include "game/backend/ui/widgets/base_tab.h"
#include "protocol/community/notifications.h"

namespace vq {

class ChatView;
struct QuobGetNotificationsResult;
struct QuobGetDialogListResult;

/// A row of the inbox's messages: its title, marked while it is unread or unclaimed; a tap opens it.
class NotificationTitle : public Component {
public:
    Ref<Text> Title;
    Ref<SceneObject> Unread;
    COMPONENT(NotificationTitle, Title, Unread);

    Callback<const QuobNotification&> OnChoose;

    void Display(const QuobNotification& notification);
    void Choose() { OnChoose(notification_); }
    OPERATIONS(Choose);

private:
    QuobNotification notification_;
};

/// A row of the private dialogs: the other player and the messages from them that are unread.
class DialogSlot : public Component {
public:
    Ref<Text> Name;
    Ref<ManualUpdateBadge> Badge;
    COMPONENT(DialogSlot, Name, Badge);

    Callback<const ChatDialogEntry&> OnChoose;

    void Display(const ChatDialogEntry& entry);
    void Choose() { OnChoose(entry_); }
    OPERATIONS(Choose);

private:
    ChatDialogEntry entry_;
};

/// The inbox: MESSAGES from the title and other players, to read, claim and remove, and PRIVATE dialogs, each opened
/// in a chat.
class NotificationWindow : public Component {
public:
    Ref<BaseTab<std::string>> MessagesTab, PrivateTab;
    Ref<SceneObject> MessagesPanel, PrivatePanel;
    Ref<ManualUpdateBadge> MessagesBadge;
    Ref<SceneObject> List;  ///< Where the message rows go.
    Ref<Text> OpenTitle, OpenMessage;
    Ref<Button> ClaimButton, RemoveButton;
    Ref<SceneObject> Dialogs;  ///< Where the dialog rows go.
    Ref<ChatView> DialogChat;
    Ref<SceneObject> DialogHint;  ///< Stands in the chat's place until a dialog is chosen.
    NotificationRequest Query = NotificationRequest::PROFILE;
    COMPONENT(NotificationWindow, MessagesTab, PrivateTab, MessagesPanel, PrivatePanel, MessagesBadge, List, OpenTitle,
              OpenMessage, ClaimButton, RemoveButton, Dialogs, DialogChat, DialogHint, Query);

    void Claim();
    void Remove();
    void Close() { Object().SetActive(false); }
    OPERATIONS(Claim, Remove, Close);

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowMessages();
    void ShowPrivate();
    void OnList(const QuobGetNotificationsResult& result);
    void Open(const QuobNotification& notification);
    void Redraw(const QuobNotification& notification);
    void OnDialogs(const QuobGetDialogListResult& result);
    void OpenDialog(const ChatDialogEntry& entry);
    /// The chosen dialog's chat, or the hint while none is.
    void ShowDialogChat(bool shown);

    std::vector<QuobNotification> notifications_;
    std::optional<QuobNotification> opened_;
    std::vector<Ref<SceneObject>> rows_;
    std::vector<Ref<SceneObject>> dialogRows_;
};

/// The Inbox's count: notifications unread or unclaimed, and dialogs with unread messages. It asks when enabled.
class NotificationBadge : public BaseBadge {
public:
    COMPONENT(NotificationBadge);

private:
    void OnEnable() override;
};

}  // namespace vq
