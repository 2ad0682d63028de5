/*
 * Registers the inbox's record and components with the engine's content registry; a component
 * added to the inbox needs a place in these lists. The includes bring in types such as `Toggle`
 * and `ChatView` in full, which the components' own headers only declare.
 */
#include "engine/content/registry.h"
#include "engine/ui/toggle.h"
#include "game/accounts/avatars/avatar_drawer.h"
#include "game/backend/ui/widgets/reward_view.h"
#include "game/community/chat/chat_view.h"
#include "game/community/notifications/notification_badge.h"
#include "game/community/notifications/notification_drawer.h"
#include "game/community/notifications/notification_prefabs.h"
#include "game/community/notifications/notification_window.h"

namespace vq {

void RegisterNotificationTypes() {
    RegisterTypes<NotificationPrefabs>();
    RegisterTypes<NotificationWindow, NotificationTabListener, NotificationTab, NotificationTitleScroller,
                  NotificationSlot, NotificationDrawer, NotificationBadge>();
    // The dialog rows are the chat's, and only the inbox lists them.
    RegisterTypes<MessageDialogScroller, DialogUI>();
}

}  // namespace vq
