/*
 * Fills an inbox row from its request and, on a tap, hands the row itself to the window's
 * callback, which `OnDisable` drops.
 */
#include "game/community/notifications/notification_slot.h"

#include <fmt/chrono.h>

#include "engine/device/device.h"
#include "engine/ui/button.h"

namespace vq {

void NotificationSlot::OnSceneStart() {
    Require<Button>().onClick.Add(this, [this] { Click(); });
}

void NotificationSlot::Display(const NotificationSlotRequest& request) {
    selectAction_ = request.SelectAction;
    activeNotification_ = request.Active;
    notification_ = request.Notification;
    DisplayName->SetLiteral(notification_.Title);
    UnreadDot->SetActive(!notification_.ReadAndRewarded());
    DateTitle->SetLiteral(LocalDateText(notification_.CreatedDate));
    SelectView->SetActive(activeNotification_ && activeNotification_->InstanceID == notification_.InstanceID);
}

std::string NotificationSlot::LocalDateText(Date date) {
    // The zone offset is added before the cut to whole minutes: a stored 12:00:59 on 10 Mar 2027,
    // one hour ahead, gives "10 Mar 2027 13:00".
    return fmt::format("{:%d %b %Y %H:%M}", std::chrono::floor<std::chrono::minutes>(date + Device::ZoneOffset()));
}

}  // namespace vq
