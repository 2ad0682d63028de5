/*
 * Colours each tab's title by its toggle and turns the toggles' changes into one `OnTabSelected`
 * carrying the tab now on.
 */
#include "game/community/notifications/notification_tabs.h"

#include "engine/ui/toggle.h"

namespace vq {

void NotificationTab::OnCreate() {
    toggle_ = &Require<vq::Toggle>();
    toggle_->onChanged.Add(this, [this](bool) { Draw(); });
}

void NotificationTab::Draw() {
    if (Title) Title->SetColor(toggle_->IsOn() ? ActiveColor : DisableColor);
}

void NotificationTabListener::OnCreate() {
    for (const Ref<NotificationTab>& tab : AllTabs)
        if (tab) tab->Require<Toggle>().onChanged.Add(this, &NotificationTabListener::OnToggle);
}

void NotificationTabListener::OnToggle(bool on) {
    // When a switch turns one toggle off and another on, the first stops here, so that one switch
    // raises one event.
    if (!on) return;
    for (const Ref<NotificationTab>& tab : AllTabs) {
        if (!tab || !tab->Require<Toggle>().IsOn()) continue;
        ActiveTab = tab->GetTabType();
        OnTabSelected.Raise(ActiveTab);
        return;
    }
}

}  // namespace vq
