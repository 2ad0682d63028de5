/*
 * Keeps one badge number made of two counts, which come from the notification center and the chat
 * module. Each request replaces only its own half and then shows the sum, so the answers may come
 * in either order.
 */
#include "game/community/notifications/notification_badge.h"

#include "game/backend/ui/window_request.h"
#include "game/community/chat/quob_chat_module.h"
#include "game/community/notifications/quob_notification_module.h"

namespace vq {
namespace {

INotificationCenter& Notifications() {
    return QuobModule::Get<INotificationCenter>();
}

QuobChatModule& Chat() {
    return QuobModule::Get<QuobChatModule>();
}

}  // namespace

void NotificationBadge::OnEnable() {
    Listen(Notifications().OnRewardCollected, [this] { RequestNotificationsCount(); });
    Listen(Notifications().OnReadNotification, [this] { RequestNotificationsCount(); });
    Listen(Chat().OnUnreadMessageClear, [this] { RequestDialogsCount(); });
    // Only the shown number drops to 0; the two stored halves stay. With 3 notifications and 2
    // dialogs stored, a notification answer of 4 shows 6 until the dialogs answer.
    UpdateCount(0);
    RequestNotificationsCount();
    RequestDialogsCount();
}

// A badge shows the last answer that came, whether or not it is on by then; a failure leaves its count as it was.
void NotificationBadge::RequestNotificationsCount() {
    const auto counted = [this](const QuobBadgeResult& result) {
        if (!result.IsSuccess) return;
        NotificationsCount = result.Count;
        Show();
    };
    Notifications().GetNotificationBadge(Ask(this, counted, LateAnswer::Take, OnFailure::Handle));
}

void NotificationBadge::RequestDialogsCount() {
    const auto counted = [this](const QuobBadgeResult& result) {
        if (!result.IsSuccess) return;
        DialogsCount = result.Count;
        Show();
    };
    Chat().GetProfileDialogBadge(Ask(this, counted, LateAnswer::Take, OnFailure::Handle));
}

}  // namespace vq
