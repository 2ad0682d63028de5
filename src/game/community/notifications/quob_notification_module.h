#pragma once

#include "base/event.h"
#include "game/backend/core/quob_module.h"
#include "protocol/community/notifications.h"

namespace vq {

struct QuobGetNotificationsRequest {
    NotificationRequest Request{};
    std::string SpecificCategory;  ///< Empty for any.
};

struct QuobSendNotificationRequest {
    std::string ToProfileID;
    ProfileNotificationTemplate NotificationTemplate;
};

struct QuobGetNotificationsResult : QuobBaseResult {
    std::vector<QuobNotification> Notifications;
};
struct QuobModifyNotificationResult : QuobBaseResult {
    QuobNotification Notification;
};
struct QuobClaimNotificationRewardResult : QuobBaseResult {
    GrantRewardResult RewardResult;
    QuobNotification Notification;
};
struct QuobSendNotificationResult : QuobBaseResult {
    QuobNotification Notification;
};

/// The signed-in player's inbox. It keeps nothing between calls.
class QuobNotificationModule : public QuobModule {
public:
    static constexpr int MaxListed = 100;

    Event<const GrantRewardResult&> OnRewardCollected;
    Event<const QuobNotification&> OnReadNotification;
    Event<const QuobNotification&> OnRemoveNotification;

    void GetNotificationList(const QuobGetNotificationsRequest& request, Done<QuobGetNotificationsResult> done = {});
    void MarkNotificationAsRead(std::string notificationInstanceID, Done<QuobModifyNotificationResult> done = {});
    /// When it calls back, the inventory holds what was granted and the balances are being refetched; then it raises
    /// `OnRewardCollected`.
    void ClaimNotificationReward(std::string notificationInstanceID, Done<QuobClaimNotificationRewardResult> done = {});
    void RemoveNotification(std::string notificationInstanceID, Done<QuobModifyNotificationResult> done = {});
    /// How many are unread, or unclaimed.
    void GetNotificationBadge(Done<QuobBadgeResult> done = {});
    /// Packs the template's custom data first.
    void SendNotificationToProfile(const QuobSendNotificationRequest& request,
                                   Done<QuobSendNotificationResult> done = {});
};

using INotificationCenter = QuobNotificationModule;

}  // namespace vq
