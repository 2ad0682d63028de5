/*
 * Runs one message menu through a plain state, an edit mode and a ban mode. Show stores the
 * message and the caller's action, and DisplayPopup rebuilds the plain state from them. Saving,
 * deleting and banning go through the chat module, and each answer compares the id it asked about
 * with the message now held before it touches the menu.
 */
#include "game/community/chat/message_popup.h"

#include "base/text.h"
#include "game/accounts/avatars/avatar_drawer.h"
#include "game/accounts/profile/signed_in.h"
#include "game/backend/ui/window_request.h"
#include "game/community/chat/quob_chat_module.h"
#include "game/community/chat/user_info_form.h"

namespace vq {
namespace {

QuobChatModule& Chats() {
    return QuobModule::Get<IQuobChat>();
}

// A reference that is not set is passed over, so a layout may leave out a button or the ban panel.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void MessagePopup::Show(const ChatMessage& message, Callback<const ChatMessage&> onModify) {
    message_ = message;
    modifyAction_ = std::move(onModify);
    DisplayPopup();
}

bool MessagePopup::IsMine() const {
    if (message_.Target == ChatTarget::SYSTEM || !HasSender()) return false;
    return message_.Sender.ProfileID == SignedInID();
}

void MessagePopup::DisplayPopup() {
    isEditMode_ = false;
    isBanMode_ = false;
    EditField->SetText("");
    EditField->Object().SetActive(false);
    SetShown(BanPanel, false);
    MessageContent->Object().SetActive(true);

    const bool mine = IsMine(), moderator = Chats().IsModerator();
    const bool system = message_.Target != ChatTarget::DEFAULT;
    SetShown(ViewProfileButton, !mine && !system && HasSender());
    SetShown(SaveButton, false);
    SetShown(ConfirmBanButton, false);
    // For example, one's own sticker gets Delete but no Edit, while a moderator looking at another
    // player's text gets View profile, Delete and Ban.
    SetShown(EditButton, mine && message_.ContentType == MessageContent::MESSAGE);
    SetShown(DeleteButton, mine || moderator);
    SetShown(BanButton, moderator && !mine);

    if (system) {
        DisplayName->SetLiteral("System");
        Avatar->DisplayDefaultAvatar();
    } else {
        DisplayName->SetLiteral(message_.Sender.DisplayName);
        Avatar->LoadProfileAvatar(message_.Sender.ProfileID, message_.Sender.Avatar);
    }
    // Other content types are left blank, since their raw data is not text meant for reading.
    MessageContent->SetLiteral(message_.ContentType == MessageContent::MESSAGE ? message_.ContentRawData : "");
}

void MessagePopup::ViewProfile() {
    // The empty id also covers a call made before any message was shown.
    if (message_.MessageID.empty() || IsMine() || !HasSender()) return;
    UserInfoForm::Show(message_.Sender.ProfileID);
    ClosePopup();
}

void MessagePopup::EditRequest() {
    // Cancelling the ban shows the message text again, so it has to come before that text is
    // hidden below.
    if (isBanMode_) CancelBanMode();
    isEditMode_ = true;
    SetShown(EditButton, false);
    SetShown(SaveButton, true);
    MessageContent->Object().SetActive(false);
    EditField->Object().SetActive(true);
    EditField->SetText(message_.ContentRawData);
}

void MessagePopup::CancelEditMode() {
    isEditMode_ = false;
    EditField->SetText("");
    EditField->Object().SetActive(false);
    MessageContent->Object().SetActive(true);
    SetShown(SaveButton, false);
    SetShown(EditButton, true);
}

// The answer keeps the message id and its own copy of the action, because another Show may replace
// both members before it arrives.
void MessagePopup::SaveRequest() {
    // A refusal leaves the menu in edit mode, with what was typed, under the error.
    const auto saved = [this, asked = message_.MessageID,
                        onModify = modifyAction_](const QuobModifyMessageResult& result) {
        if (Holds(asked)) {
            message_ = result.ModifiedMessage;
            DisplayPopup();
        }
        onModify(result.ModifiedMessage);
    };
    Chats().ChangeMessageText(message_.MessageID, message_.ChatID, EditField->GetText(),
                              Ask(this, saved, LateAnswer::Take));
}

void MessagePopup::DeleteRequest() {
    const auto deleted = [this, asked = message_.MessageID,
                          onModify = modifyAction_](const QuobModifyMessageResult& result) {
        // Tested once and kept, because message_ is replaced next and a second test would compare
        // with the answer's message instead.
        const bool held = Holds(asked);
        if (held) message_ = result.ModifiedMessage;
        onModify(result.ModifiedMessage);
        if (held) ClosePopup();
    };
    Chats().DeleteChatMessage(message_.MessageID, message_.ChatID, Ask(this, deleted, LateAnswer::Take));
}

void MessagePopup::BanRequest() {
    // Leaving edit mode drops what was typed and shows the message text, which is hidden again
    // below.
    if (isEditMode_) CancelEditMode();
    isBanMode_ = true;
    SetShown(BanButton, false);
    SetShown(ConfirmBanButton, true);
    MessageContent->Object().SetActive(false);
    SetShown(BanPanel, true);
    // Written on each entry, so values typed for an earlier ban do not carry over.
    HoursField->SetText(std::string(DefaultBanHours));
    ReasonField->SetText(std::string(DefaultBanReason));
}

void MessagePopup::CancelBanMode() {
    isBanMode_ = false;
    SetShown(ConfirmBanButton, false);
    SetShown(BanButton, true);
    SetShown(BanPanel, false);
    MessageContent->Object().SetActive(true);
}

// Hours that do not parse as a number go out as 0. The answer brings no changed message, so the
// caller's action is not called and the menu is just closed.
void MessagePopup::ConfirmBan() {
    // Whatever the moderator typed goes; the server says which lengths it takes.
    const int hours = ParseNumber<int>(HoursField->GetText()).value_or(0);
    if (!HasSender()) return;
    const auto banned = [this, asked = message_.MessageID] {
        if (Holds(asked)) ClosePopup();
    };
    Chats().BanProfile(message_.Sender.ProfileID, message_.ChatID, ReasonField->GetText(), hours,
                       Ask(this, banned, LateAnswer::Take));
}

}  // namespace vq
