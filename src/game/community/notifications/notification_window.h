#pragma once

#include "game/backend/ui/base_badge.h"
#include "game/community/chat/dialog_ui.h"
#include "game/community/notifications/notification_slot.h"
#include "game/community/notifications/notification_tabs.h"

namespace vq {

class ChatView;
class NotificationDrawer;
struct QuobGetNotificationsResult;
struct QuobGetDialogListResult;

/// The inbox. MESSAGES lists the notifications by title, beside the open one, which is read, claimed and removed
/// there; PRIVATE lists the private dialogs, beside the chosen one's chat. It keeps what it shows only while it is on,
/// and asks again each time that it is switched on, on the tab chosen last.
class NotificationWindow : public Component {
public:
    Ref<NotificationTabListener> TabListener;
    Ref<NotificationTitleScroller> NotificationScroller;
    Ref<MessageDialogScroller> DialogScroller;
    Ref<vq::NotificationDrawer> NotificationDrawer;
    Ref<ManualUpdateBadge> MessageBadge;  ///< The listed notifications that wait for something.
    Ref<vq::ChatView> ChatView;
    Ref<ToggleGroup> DialogGroup;
    Ref<SceneObject> DialogHint;   ///< Stands in the chat's place until a dialog is chosen.
    std::string SpecificCategory;  ///< Empty for every category.
    NotificationRequest Query = NotificationRequest::PROFILE;
    COMPONENT(NotificationWindow, TabListener, NotificationScroller, DialogScroller, NotificationDrawer, MessageBadge,
              ChatView, DialogGroup, DialogHint, SpecificCategory, Query);

    void Close() { Object().SetActive(false); }
    OPERATIONS(Close);

    /// Null before the list has come, and once the window is off.
    const std::optional<std::vector<QuobNotification>>& ActiveNotifications() const { return activeNotifications_; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ClearContent();
    void DisplayTab(NotificationMenu tab);
    void OnNotifications(const QuobGetNotificationsResult& result);
    void DrawTitleList();
    void UpdateMessageBadge();
    void SelectNotification(NotificationSlot& slot);
    void OnDialogs(const QuobGetDialogListResult& result);
    void SelectDialog(const ChatDialogEntry& dialog);
    void ShowChat(bool shown);
    void OnNotificationChanged(const QuobNotification& notification);
    void OnNotificationRemoved(const QuobNotification& notification);

    Ref<NotificationSlot> activeSlot_;
    std::optional<std::vector<QuobNotification>> activeNotifications_;
};

}  // namespace vq
