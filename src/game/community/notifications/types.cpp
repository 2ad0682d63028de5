#include "engine/content/registry.h"
#include "game/community/chat/chat_view.h"
#include "game/community/notifications/notification_prefabs.h"
#include "game/community/notifications/notification_window.h"

namespace vq {

void RegisterNotificationTypes() {
    RegisterTypes<NotificationPrefabs>();
    RegisterTypes<NotificationWindow, NotificationTitle, DialogSlot, NotificationBadge>();
}

}  // namespace vq
