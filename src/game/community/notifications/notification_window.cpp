#include "game/community/notifications/notification_window.h"

#include "engine/ui/toggle.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/window_request.h"
#include "game/community/chat/chat_instance.h"
#include "game/community/chat/chat_prefabs.h"
#include "game/community/chat/chat_view.h"
#include "game/community/notifications/notification_prefabs.h"
#include "game/community/notifications/quob_notification_module.h"

namespace vq {
namespace {

QuobNotificationModule& Inbox() {
    return QuobModule::Get<QuobNotificationModule>();
}

QuobChatModule& Chats() {
    return QuobModule::Get<QuobChatModule>();
}

template <class Row>
Row& RowAt(std::vector<Ref<SceneObject>>& rows, size_t index, const SceneObject& rowTemplate, SceneObject& parent) {
    while (rows.size() <= index) rows.push_back(&Instantiate(rowTemplate, &parent));
    rows[index]->SetActive(true);
    return rows[index]->Require<Row>();
}

void HideFrom(std::vector<Ref<SceneObject>>& rows, size_t first) {
    for (size_t i = first; i < rows.size(); ++i) rows[i]->SetActive(false);
}

}  // namespace

void NotificationTitle::Display(const QuobNotification& notification) {
    notification_ = notification;
    Title->SetLiteral(notification.Title);
    if (Unread) Unread->SetActive(!notification.ReadAndRewarded());
}

void DialogSlot::Display(const ChatDialogEntry& entry) {
    entry_ = entry;
    Name->SetLiteral(entry.InterlocutorProfile.DisplayName);
    if (Badge) Badge->UpdateManual(entry.BadgeCount);
}

void NotificationWindow::OnCreate() {
    MessagesTab->SetTabObject("MESSAGES");
    PrivateTab->SetTabObject("PRIVATE");
    MessagesTab->SetSelectAction({this, [this](const std::string&) { ShowMessages(); }});
    PrivateTab->SetSelectAction({this, [this](const std::string&) { ShowPrivate(); }});
}

void NotificationWindow::OnEnable() {
    Toggle& messages = MessagesTab->Require<Toggle>();
    if (messages.IsOn()) return ShowMessages();
    messages.SetOn(true);
}

void NotificationWindow::ShowMessages() {
    MessagesPanel->SetActive(true);
    PrivatePanel->SetActive(false);
    Redraw({});
    opened_.reset();
    Inbox().GetNotificationList({Query, ""}, Ask(this, &NotificationWindow::OnList));
}

void NotificationWindow::OnList(const QuobGetNotificationsResult& result) {
    notifications_ = result.Notifications;
    const auto& rowTemplate = QuobScriptable::Get<NotificationPrefabs>().NotificationTitle;
    int unseen = 0;
    for (size_t i = 0; i < notifications_.size(); ++i) {
        auto& row = RowAt<NotificationTitle>(rows_, i, *rowTemplate, *List);
        row.Display(notifications_[i]);
        row.OnChoose = {this, &NotificationWindow::Open};
        unseen += !notifications_[i].ReadAndRewarded();
    }
    HideFrom(rows_, notifications_.size());
    if (MessagesBadge) MessagesBadge->UpdateManual(unseen);
    if (opened_) {
        for (const QuobNotification& notification : notifications_)
            if (notification.InstanceID == opened_->InstanceID) Redraw(notification);
    }
}

void NotificationWindow::Open(const QuobNotification& notification) {
    opened_ = notification;
    Redraw(notification);
    if (notification.Read) return;
    const auto read = [this](const QuobModifyNotificationResult& result) {
        if (opened_ && opened_->InstanceID == result.Notification.InstanceID) opened_->Read = true;
        Inbox().GetNotificationList({Query, ""}, Ask(this, &NotificationWindow::OnList));
    };
    Inbox().MarkNotificationAsRead(notification.InstanceID, Ask(this, read));
}

void NotificationWindow::Redraw(const QuobNotification& notification) {
    const bool shown = !notification.InstanceID.empty();
    OpenTitle->SetLiteral(shown ? notification.Title : "Choose a message");
    OpenMessage->SetLiteral(notification.Message);
    // A reward once claimed is not offered again.
    ClaimButton->Object().SetActive(shown && notification.HasReward && !notification.Rewarded);
    RemoveButton->Object().SetActive(shown);
}

void NotificationWindow::Claim() {
    if (!opened_ || !opened_->HasReward || opened_->Rewarded) return;
    ClaimButton->SetInteractable(false);
    const auto claimed = [this](const QuobClaimNotificationRewardResult& result) {
        ClaimButton->SetInteractable(true);
        if (!result.IsSuccess) return PopupViewer::ShowFabError(result.Error);
        opened_ = result.Notification;
        Redraw(result.Notification);
        PopupViewer::ShowRewardPopup(result.RewardResult.OriginReward);
        Inbox().GetNotificationList({Query, ""}, Ask(this, &NotificationWindow::OnList));
    };
    Inbox().ClaimNotificationReward(opened_->InstanceID, Ask(this, claimed, LateAnswer::Ignore, OnFailure::Handle));
}

void NotificationWindow::Remove() {
    if (!opened_) return;
    const auto removed = [this] {
        opened_.reset();
        Redraw({});
        Inbox().GetNotificationList({Query, ""}, Ask(this, &NotificationWindow::OnList));
    };
    Inbox().RemoveNotification(opened_->InstanceID, Ask(this, removed));
}

void NotificationWindow::ShowPrivate() {
    MessagesPanel->SetActive(false);
    ShowDialogChat(false);
    PrivatePanel->SetActive(true);
    Chats().GetProfileDialogList(Ask(this, &NotificationWindow::OnDialogs));
}

void NotificationWindow::OnDialogs(const QuobGetDialogListResult& result) {
    for (size_t i = 0; i < result.DialogList.size(); ++i) {
        auto& row = RowAt<DialogSlot>(dialogRows_, i, *QuobScriptable::Get<ChatPrefabs>().DialogSlot, *Dialogs);
        row.Display(result.DialogList[i]);
        row.OnChoose = {this, &NotificationWindow::OpenDialog};
    }
    HideFrom(dialogRows_, result.DialogList.size());
}

void NotificationWindow::ShowDialogChat(bool shown) {
    DialogChat->Object().SetActive(shown);
    if (DialogHint) DialogHint->SetActive(!shown);
}

void NotificationWindow::OpenDialog(const ChatDialogEntry& entry) {
    ShowDialogChat(true);
    DialogChat->Dispose();
    DialogChat->Init(Chats().GetOrCreatePrivateChatWithProfile(entry.InterlocutorProfile.ProfileID));
    const auto cleared = [this] { Chats().GetProfileDialogList(Ask(this, &NotificationWindow::OnDialogs)); };
    Chats().ClearDialogBadgeWithProfile(entry.InterlocutorProfile.ProfileID, Ask(this, cleared));
}

void NotificationBadge::OnEnable() {
    auto counts = std::make_shared<std::pair<int, int>>(0, 0);
    const auto show = [this, counts] { UpdateCount(counts->first + counts->second); };
    const auto inbox = [show, counts](const QuobBadgeResult& result) {
        counts->first = result.IsSuccess ? result.Count : 0;
        show();
    };
    const auto dialogs = [show, counts](const QuobBadgeResult& result) {
        counts->second = result.IsSuccess ? result.Count : 0;
        show();
    };
    // A badge shows the last answer that came, whether or not it is on by then.
    Inbox().GetNotificationBadge(Ask(this, inbox, LateAnswer::Take, OnFailure::Handle));
    Chats().GetProfileDialogBadge(Ask(this, dialogs, LateAnswer::Take, OnFailure::Handle));
}

}  // namespace vq
