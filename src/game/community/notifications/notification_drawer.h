#pragma once

#include "engine/ui/text.h"
#include "protocol/community/notifications.h"

namespace vq {

class NotificationSlot;
class RewardView;

/// The inbox's open message: its title, text and reward, with Claim while the reward waits and Remove once nothing is
/// left to do with it. Opening an unread one marks it read.
class NotificationDrawer : public Component {
public:
    Ref<Text> Title, Body;
    Ref<RewardView> RewardDrawer;
    Ref<SceneObject> ClaimButtom, RemoveButtom;  ///< Spelled so.
    Ref<SceneObject> Placeholder;                ///< Shown while no message is open; may be absent.
    Ref<SceneObject> ClaimedMark;                ///< Shown once its reward has been claimed; may be absent.
    COMPONENT(NotificationDrawer, Title, Body, RewardDrawer, ClaimButtom, RemoveButtom, Placeholder, ClaimedMark);

    /// Set by the window: the message as the server has it after a change, and one that has been removed.
    Callback<const QuobNotification&> OnModifyNotification, OnRemoveNotification;

    void Draw(const QuobNotification& notification, NotificationSlot* slot);
    void ClaimHandler();
    void RemoveHandler();
    void Clear();
    OPERATIONS(ClaimHandler, RemoveHandler);

    const std::optional<QuobNotification>& Notification() const { return notification_; }

private:
    /// A claim whose answer will not come back here leaves the button usable.
    void OnDisable() override;
    void MarkAsRead();
    /// Whether the pane still shows that one.
    bool Shows(const QuobNotification& notification) const {
        return notification_ && notification_->InstanceID == notification.InstanceID;
    }

    std::optional<QuobNotification> notification_;
    Ref<NotificationSlot> slot_;
    bool claiming_ = false;
};

}  // namespace vq
