/*
 * Shows one notification in full and lets the player claim its reward or remove it. Draw sets up
 * the whole view from a notification and marks an unread one as read; the answers to reading and
 * claiming come back through Draw with the updated copy. Since another notification may be on show
 * by then, an answer redraws only if it still matches, while listeners are told of the change
 * either way.
 */
#include "game/community/notifications/notification_drawer.h"

#include "engine/ui/button.h"
#include "game/backend/ui/widgets/reward_view.h"
#include "game/backend/ui/window_request.h"
#include "game/community/notifications/notification_slot.h"
#include "game/community/notifications/quob_notification_module.h"

namespace vq {
namespace {

INotificationCenter& NotificationCenter() {
    return QuobModule::Get<INotificationCenter>();
}

// A notification can be flagged as having a reward that holds nothing; that counts as no reward
// here.
bool HasClaimableReward(const QuobNotification& notification) {
    return notification.HasReward && !notification.Reward.IsEmpty();
}

}  // namespace

void NotificationDrawer::Draw(const QuobNotification& notification, NotificationSlot* slot) {
    notification_ = notification;
    slot_ = slot;
    if (Placeholder) Placeholder->SetActive(false);
    Title->SetLiteral(notification.Title);
    Body->SetLiteral(notification.Message);
    // An unclaimed reward shows the claim button, a claimed one shows the mark instead, and a
    // notification without a reward shows neither.
    const bool claimable = HasClaimableReward(notification) && !notification.Rewarded;
    ClaimButtom->SetActive(claimable);
    if (ClaimedMark) ClaimedMark->SetActive(HasClaimableReward(notification) && notification.Rewarded);
    RewardDrawer->Display(HasClaimableReward(notification) ? std::optional(notification.Reward) : std::nullopt);
    // Nothing with a reward still to claim can be thrown away.
    RemoveButtom->SetActive(notification.ReadAndRewarded());
    // The answer calls Draw again, and this check ends the round once the returned copy is marked
    // read.
    if (!notification.Read) MarkAsRead();
}

// A claim's answer is ignored once the drawer is off, so the lock and the button are released
// here; otherwise the next notification could not be claimed.
void NotificationDrawer::OnDisable() {
    claiming_ = false;
    if (auto* button = ClaimButtom->GetComponent<Button>()) button->SetInteractable(true);
}

void NotificationDrawer::MarkAsRead() {
    const auto read = [this](const QuobModifyNotificationResult& result) {
        if (!result.IsSuccess) return;
        if (Shows(result.Notification)) Draw(result.Notification, slot_);
        OnModifyNotification(result.Notification);
    };
    NotificationCenter().MarkNotificationAsRead(notification_->InstanceID,
                                                Ask(this, read, LateAnswer::Ignore, OnFailure::Handle));
}

void NotificationDrawer::ClaimHandler() {
    // The claiming_ flag stops a second press from sending another claim while the first is
    // unanswered.
    if (!notification_ || claiming_ || notification_->Rewarded) return;
    claiming_ = true;
    if (auto* button = ClaimButtom->GetComponent<Button>()) button->SetInteractable(false);
    const auto claimed = [this](const QuobClaimNotificationRewardResult& result) {
        // Unlocked before the result is looked at, so a failed claim can be tried again.
        claiming_ = false;
        if (auto* button = ClaimButtom->GetComponent<Button>()) button->SetInteractable(true);
        if (!result.IsSuccess) return PopupViewer::ShowFabError(result.Error);
        if (Shows(result.Notification)) Draw(result.Notification, slot_);
        OnModifyNotification(result.Notification);
    };
    NotificationCenter().ClaimNotificationReward(notification_->InstanceID,
                                                 Ask(this, claimed, LateAnswer::Ignore, OnFailure::Handle));
}

void NotificationDrawer::RemoveHandler() {
    if (!notification_ || !notification_->ReadAndRewarded()) return;
    const auto removed = [this](const QuobModifyNotificationResult& result) {
        // The player has moved on to another notification, so listeners are told and the view is
        // left alone.
        if (!Shows(result.Notification)) return OnRemoveNotification(result.Notification);
        // The slot is hidden before Clear, which forgets it.
        if (slot_) slot_->Object().SetActive(false);
        OnRemoveNotification(result.Notification);
        Clear();
    };
    NotificationCenter().RemoveNotification(notification_->InstanceID, Ask(this, removed));
}

// Returns to the empty view. With notification_ reset, the claim and remove handlers do nothing
// until the next Draw.
void NotificationDrawer::Clear() {
    notification_.reset();
    slot_ = nullptr;
    RewardDrawer->Display(std::nullopt);
    ClaimButtom->SetActive(false);
    RemoveButtom->SetActive(false);
    if (ClaimedMark) ClaimedMark->SetActive(false);
    Title->SetText("");
    Body->SetText("");
    if (Placeholder) Placeholder->SetActive(true);
}

}  // namespace vq
