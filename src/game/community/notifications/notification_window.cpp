/*
 * Runs the inbox: when it is switched on it asks for the list of the tab chosen last, and the
 * answer fills that tab's scroller. `activeNotifications_` is the window's own copy of the
 * messages; the title rows and the badge are both drawn from it, so a change reported by the
 * drawer is written there first and drawn after. `activeSlot_` is the chosen row, kept so that its
 * mark can be moved to another. `DisplayTab` is the way into either tab, from the listener's event
 * and from `OnEnable` alike.
 */
#include "game/community/notifications/notification_window.h"

#include "engine/ui/toggle.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/window_request.h"
#include "game/community/chat/chat_instance.h"
#include "game/community/chat/chat_prefabs.h"
#include "game/community/chat/chat_view.h"
#include "game/community/notifications/notification_drawer.h"
#include "game/community/notifications/notification_prefabs.h"
#include "game/community/notifications/quob_notification_module.h"

namespace vq {
namespace {

INotificationCenter& Notification() {
    return QuobModule::Get<INotificationCenter>();
}

QuobChatModule& Chats() {
    return QuobModule::Get<QuobChatModule>();
}

}  // namespace

void NotificationWindow::OnCreate() {
    TabListener->OnTabSelected.Add(this, &NotificationWindow::DisplayTab);
    NotificationDrawer->OnModifyNotification = {this, &NotificationWindow::OnNotificationChanged};
    NotificationDrawer->OnRemoveNotification = {this, &NotificationWindow::OnNotificationRemoved};
}

void NotificationWindow::OnEnable() {
    ClearContent();
    DisplayTab(TabListener->ActiveTab);
    MessageBadge->UpdateManual(0);
}

// Without a list, `OnNotificationChanged` and `OnNotificationRemoved` return at once, so a change
// that the drawer reports while the window is off draws nothing here.
void NotificationWindow::OnDisable() {
    activeSlot_ = nullptr;
    activeNotifications_.reset();
}

void NotificationWindow::ClearContent() {
    DialogScroller->HideAll();
    NotificationScroller->HideAll();
    DialogGroup->SetAllOff();
    NotificationDrawer->Clear();
}

void NotificationWindow::DisplayTab(NotificationMenu tab) {
    // What is still on its way for the other tab has no place here now.
    ShowAnew();
    NotificationScroller->HideAll();
    NotificationDrawer->Clear();
    DialogScroller->HideAll();
    NotificationScroller->Object().SetActive(tab == NotificationMenu::MESSAGES);
    DialogScroller->Object().SetActive(tab == NotificationMenu::PRIVATE);
    ChatView->Dispose();
    // Comes after the scrollers are switched, since `ShowChat` reads whether the dialogs' one is
    // on: on PRIVATE the hint appears, on MESSAGES it stays hidden.
    ShowChat(false);
    if (tab == NotificationMenu::MESSAGES) {
        NotificationDrawer->Object().SetActive(true);
        Notification().GetNotificationList({Query, SpecificCategory}, Ask(this, &NotificationWindow::OnNotifications));
    } else {
        NotificationDrawer->Object().SetActive(false);
        Chats().GetProfileDialogList(Ask(this, &NotificationWindow::OnDialogs));
    }
}

void NotificationWindow::OnNotifications(const QuobGetNotificationsResult& result) {
    ClearContent();
    activeNotifications_ = result.Notifications;
    DrawTitleList();
    UpdateMessageBadge();
}

void NotificationWindow::DrawTitleList() {
    std::vector<NotificationSlotRequest> rows;
    // Copied out before `Spawn`, which may hand the chosen slot another message to show.
    const std::optional<QuobNotification> active =
        activeSlot_ ? std::optional(activeSlot_->Notification()) : std::nullopt;
    for (const QuobNotification& notification : activeNotifications_.value_or(std::vector<QuobNotification>{}))
        rows.push_back({notification, active, {this, &NotificationWindow::SelectNotification}});
    NotificationScroller->Spawn(QuobScriptable::Get<NotificationPrefabs>().NotificationTitle, std::move(rows));
}

// Three messages of which one is read and rewarded give 2; no list gives 0.
void NotificationWindow::UpdateMessageBadge() {
    const auto waiting = std::ranges::count_if(activeNotifications_.value_or(std::vector<QuobNotification>{}),
                                               [](const QuobNotification& each) { return !each.ReadAndRewarded(); });
    MessageBadge->UpdateManual(static_cast<int>(waiting));
}

void NotificationWindow::SelectNotification(NotificationSlot& slot) {
    NotificationDrawer->Object().SetActive(true);
    NotificationDrawer->Clear();
    // The old mark goes before the new one is set, so a second tap on the same row leaves it
    // marked.
    if (activeSlot_) activeSlot_->DeSelect();
    // Set before the drawer draws, so that a change reported from there redraws the titles with
    // this row as the open one.
    activeSlot_ = &slot;
    slot.Select();
    NotificationDrawer->Draw(slot.Notification(), &slot);
}

void NotificationWindow::OnDialogs(const QuobGetDialogListResult& result) {
    ClearContent();
    std::vector<DialogSlotRequest> rows;
    for (const ChatDialogEntry& dialog : result.DialogList)
        rows.push_back({dialog, DialogGroup, {this, &NotificationWindow::SelectDialog}});
    DialogScroller->Spawn(QuobScriptable::Get<ChatPrefabs>().DialogSlot, std::move(rows));
}

void NotificationWindow::SelectDialog(const ChatDialogEntry& dialog) {
    const std::string& partner = dialog.InterlocutorProfile.ProfileID;
    ShowChat(true);
    ChatView->Dispose();
    ChatView->Init(Chats().GetOrCreatePrivateChatWithProfile(partner));
    // The rows and the badges follow the module's event; the list is not asked again.
    Chats().ClearDialogBadgeWithProfile(partner, Ask(this, [] {}));
}

void NotificationWindow::ShowChat(bool shown) {
    ChatView->Object().SetActive(shown);
    if (DialogHint) DialogHint->SetActive(!shown && DialogScroller->Object().IsActiveSelf());
}

// The open row is matched by `InstanceID`, so the slot's older copy of the message still marks the
// right title when the list is redrawn.
void NotificationWindow::OnNotificationChanged(const QuobNotification& notification) {
    if (!activeNotifications_) return;
    for (QuobNotification& listed : *activeNotifications_)
        if (listed.InstanceID == notification.InstanceID) listed = notification;
    DrawTitleList();
    UpdateMessageBadge();
}

void NotificationWindow::OnNotificationRemoved(const QuobNotification& notification) {
    if (!activeNotifications_) return;
    std::erase_if(*activeNotifications_,
                  [&](const QuobNotification& listed) { return listed.InstanceID == notification.InstanceID; });
    // Its row goes on to show another.
    activeSlot_ = nullptr;
    ClearContent();
    DrawTitleList();
}

}  // namespace vq
