#pragma once

#include "engine/ui/text.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "protocol/community/notifications.h"

namespace vq {

class NotificationSlot;

/// What a title row is drawn from.
struct NotificationSlotRequest {
    QuobNotification Notification;
    std::optional<QuobNotification> Active;  ///< The one chosen in the window, if any.
    Callback<NotificationSlot&> SelectAction;
};

/// A row of the inbox's messages: title, date, a dot while something is left to do with it, and a mark while it is the
/// one open. A tap chooses it.
class NotificationSlot : public Component, public IScrollableItem<NotificationSlotRequest> {
public:
    Ref<Text> DisplayName, DateTitle;
    Ref<SceneObject> UnreadDot, SelectView;
    COMPONENT(NotificationSlot, DisplayName, DateTitle, UnreadDot, SelectView);

    const QuobNotification& Notification() const { return notification_; }

    void Display(const NotificationSlotRequest& request) override;
    void Select() { SelectView->SetActive(true); }
    void DeSelect() { SelectView->SetActive(false); }
    void SetAsActive(const QuobNotification& notification) { activeNotification_ = notification; }

    /// "10 Mar 2027 13:00", in the device's time.
    static std::string LocalDateText(Date date);

private:
    void OnSceneStart() override;
    void OnDisable() override { selectAction_ = {}; }
    void Click() { selectAction_(*this); }

    Callback<NotificationSlot&> selectAction_;
    std::optional<QuobNotification> activeNotification_;
    QuobNotification notification_;
};

class NotificationTitleScroller : public PreloadScroller<NotificationSlotRequest> {
public:
    COMPONENT(NotificationTitleScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

}  // namespace vq
