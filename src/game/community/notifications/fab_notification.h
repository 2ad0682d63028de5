/*
 * Gives each notification server function a typed call. A method packs its arguments into the
 * request struct, pairs it with the function's name and passes both to Execute along with the
 * caller's reply. The class adds no state of its own, so the calls need no order among themselves.
 */
#pragma once

#include "game/backend/core/fab_executer.h"
#include "protocol/community/notifications.h"

namespace vq {

/// The inbox's server functions, a line each.
class FabNotification : public FabExecuter {
public:
    using ID = const std::string&;

    // The inner braces fill the request's base part with the profile; the rest follow by position,
    // so their order must match the struct.
    void GetNotifications(ID profile, NotificationRequest request, int maxCount, std::string category,
                          Reply<FunctionGetNotificationsResult> reply) {
        Execute(ServerFunctions::GetNotificationsMethod,
                FunctionGetNotificationsRequest{{profile}, request, maxCount, category}, reply);
    }
    // Both IDs are plain strings, so swapping profile and instance would still compile.
    void ReadNotification(ID profile, ID instance, Reply<FunctionModifyNotificationResult> reply) {
        Execute(ServerFunctions::ReadNotificationMethod, FunctionIDRequest{{profile}, instance}, reply);
    }
    void ClaimNotificationReward(ID profile, ID instance, Reply<FunctionClaimNotificationRewardResult> reply) {
        Execute(ServerFunctions::ClaimNotificationRewardMethod, FunctionIDRequest{{profile}, instance}, reply);
    }
    void RemoveNotification(ID profile, ID instance, Reply<FunctionModifyNotificationResult> reply) {
        Execute(ServerFunctions::RemoveNotificationMethod, FunctionIDRequest{{profile}, instance}, reply);
    }
    void GetNotificationBadge(ID profile, Reply<FunctionBadgeResult> reply) {
        Execute(ServerFunctions::GetNotificationBadgeMethod, FunctionBaseRequest{profile}, reply);
    }
    // Here profile fills the base part as in the other calls, and toProfile names the receiver.
    void SendNotificationToProfile(ID profile, ID toProfile, const ProfileNotificationTemplate& notification,
                                   Reply<FunctionSendNotificationResult> reply) {
        Execute(ServerFunctions::SendNotificationToProfileMethod,
                FunctionSendNotificationToProfileRequest{{profile}, toProfile, notification}, reply);
    }
};

using IFabNotification = FabNotification;

}  // namespace vq
