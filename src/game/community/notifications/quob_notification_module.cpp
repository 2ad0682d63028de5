/*
 * Sends the inbox's requests for the signed-in player and turns the server's answers into results
 * for `done`. The methods share one shape: the player's ID and the arguments go to
 * `FabNotification`, and a lambda given to `Answer` copies the body's fields into the result.
 * Reading and removing raise their event from that lambda, while claiming raises its own from a
 * second one that runs after `done`, by which time the reward has been taken in.
 */
#include "game/community/notifications/quob_notification_module.h"

#include "game/accounts/profile/signed_in.h"
#include "game/community/notifications/fab_notification.h"
#include "game/economy/inventory/granted_reward.h"

namespace vq {
namespace {

FabNotification& Fab() {
    return FabExecuter::Get<FabNotification>();
}

}  // namespace

void QuobNotificationModule::GetNotificationList(const QuobGetNotificationsRequest& request,
                                                 Done<QuobGetNotificationsResult> done) {
    // The request carries `MaxListed`, 100, as its limit; an empty category is passed on as it is.
    Fab().GetNotifications(SignedInID(), request.Request, MaxListed, request.SpecificCategory,
                           Answer(done, [](auto& body, auto& result) { result.Notifications = body.Notifications; }));
}

void QuobNotificationModule::MarkNotificationAsRead(std::string notificationInstanceID,
                                                    Done<QuobModifyNotificationResult> done) {
    const auto take = [this](auto& body, auto& result) {
        result.Notification = body.Notification;
        OnReadNotification.Raise(result.Notification);
    };
    Fab().ReadNotification(SignedInID(), notificationInstanceID, Answer(done, take));
}

void QuobNotificationModule::ClaimNotificationReward(std::string notificationInstanceID,
                                                     Done<QuobClaimNotificationRewardResult> done) {
    // The player is noted when the claim is sent and checked when it is answered, so that a reward
    // is not added to whoever has signed in meanwhile; the result is filled in either case.
    const auto take = [player = SignedInID()](FunctionClaimNotificationRewardResult& body, auto& result) {
        result.RewardResult = body.RewardResult;
        result.Notification = body.Notification;
        // An answer that names no reward paid changes neither the balances nor the inventory here.
        if (IsSignedIn(player) && body.RewardResult.OriginReward) TakeGrantedReward(body.RewardResult);
    };
    const auto after = [this](const QuobClaimNotificationRewardResult& result) {
        OnRewardCollected.Raise(result.RewardResult);
    };
    Fab().ClaimNotificationReward(SignedInID(), notificationInstanceID, Answer(done, take, after));
}

void QuobNotificationModule::RemoveNotification(std::string notificationInstanceID,
                                                Done<QuobModifyNotificationResult> done) {
    const auto take = [this](auto& body, auto& result) {
        result.Notification = body.Notification;
        OnRemoveNotification.Raise(result.Notification);
    };
    Fab().RemoveNotification(SignedInID(), notificationInstanceID, Answer(done, take));
}

void QuobNotificationModule::GetNotificationBadge(Done<QuobBadgeResult> done) {
    Fab().GetNotificationBadge(SignedInID(), Answer(done, [](auto& body, auto& result) { result.Count = body.Count; }));
}

void QuobNotificationModule::SendNotificationToProfile(const QuobSendNotificationRequest& request,
                                                       Done<QuobSendNotificationResult> done) {
    // Packing works on a copy, as the request is const and the caller's template has to stay as
    // given.
    ProfileNotificationTemplate notification = request.NotificationTemplate;
    notification.PrepareCustomData();
    Fab().SendNotificationToProfile(
        SignedInID(), request.ToProfileID, notification,
        Answer(done, [](auto& body, auto& result) { result.Notification = body.Notification; }));
}

}  // namespace vq
