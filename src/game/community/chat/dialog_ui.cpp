/*
 * Draws one inbox row from its own copy of a dialog entry. Display stores the entry with the
 * action, switching the toggle on hands the stored entry to that action, and a badge-clear event
 * from the chat module replaces the entry.
 */
#include "game/community/chat/dialog_ui.h"

#include "engine/ui/toggle.h"
#include "game/accounts/avatars/avatar_drawer.h"
#include "game/community/chat/quob_chat_module.h"

namespace vq {

void DialogUI::OnCreate() {
    toggle_ = &Require<vq::Toggle>();
    toggle_->onChanged.Add(this, &DialogUI::OnToggle);
    QuobModule::Get<QuobChatModule>().OnUnreadMessageClear.Add(this, &DialogUI::OnUnreadMessageClear);
}

void DialogUI::OnDisable() {
    // Leaves a hidden row unselected; OnToggle ignores switching off, so no action runs.
    toggle_->SetOn(false);
}

void DialogUI::Display(const DialogSlotRequest& request) {
    toggle_->SetGroup(request.Group);
    dialog_ = request.DialogEntry;
    selectAction_ = request.SelectAction;
    DisplayName->SetLiteral(dialog_.InterlocutorProfile.DisplayName);
    // A sticker's or an item's is its JSON text.
    Message->SetLiteral(dialog_.LastMessage.ContentRawData);
    Avatar->LoadProfileAvatar(dialog_.InterlocutorProfile.ProfileID, dialog_.InterlocutorProfile.Avatar);
    DrawBadge();
}

void DialogUI::DrawBadge() {
    BadgeBody->SetActive(dialog_.BadgeCount > 0);
    BadgeCount->SetText(std::to_string(dialog_.BadgeCount));
}

void DialogUI::OnToggle(bool on) {
    if (on) selectAction_(dialog_);
}

void DialogUI::OnClickDialog() {
    clickAction_(dialog_.InterlocutorProfile.ProfileID);
}

void DialogUI::OnUnreadMessageClear(const ChatDialogEntry& entry) {
    // The event is not addressed to one row, so entries about other players are passed over. The
    // empty test keeps a row not yet displayed from matching.
    if (dialog_.InterlocutorProfile.ProfileID.empty() ||
        dialog_.InterlocutorProfile.ProfileID != entry.InterlocutorProfile.ProfileID)
        return;
    dialog_ = entry;
    DrawBadge();
}

}  // namespace vq
