#pragma once

#include "game/backend/ui/base_badge.h"

namespace vq {

/// The Inbox button's count: the notifications that wait to be read or claimed, and the dialogs with unread messages.
/// It asks when it is switched on, and asks again for the half that a read, a claim or a cleared dialog changes.
class NotificationBadge : public BaseBadge {
public:
    COMPONENT(NotificationBadge);

    int NotificationsCount = 0;
    int DialogsCount = 0;

private:
    void OnEnable() override;
    void RequestNotificationsCount();
    void RequestDialogsCount();
    void Show() { UpdateCount(NotificationsCount + DialogsCount); }
};

}  // namespace vq
