#include "game/community/chat/message_popup.h"

#include "game/accounts/profile/signed_in.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/ui_view.h"
#include "game/community/chat/chat_message_row.h"
#include "game/community/chat/quob_chat_module.h"
#include "game/community/chat/user_info_form.h"

namespace vq {
namespace {

QuobChatModule& Module() {
    return QuobModule::Get<QuobChatModule>();
}

/// Hands the changed message to the row that asked; a failure shows the error.
Done<QuobModifyMessageResult> ToRow(Callback<const ChatMessage&> onModify) {
    return Untied([onModify](const QuobModifyMessageResult& result) {
        if (!result.IsSuccess) return PopupViewer::ShowFabError(result.Error);
        onModify(result.ModifiedMessage);
    });
}

}  // namespace

void MessagePopup::Show(const ChatMessage& message, Callback<const ChatMessage&> onModify) {
    UIView::Show<MessagePopup>(QuobScriptable::Get<PopupPrefabs>().MessagePopup).Setup(message, std::move(onModify));
}

bool MessagePopup::IsMine() const {
    return message_.Target == ChatTarget::DEFAULT && message_.Sender.ProfileID == SignedInID();
}

void MessagePopup::Setup(const ChatMessage& message, Callback<const ChatMessage&> onModify) {
    message_ = message;
    onModify_ = std::move(onModify);
    Preview->SetText(SimpleChatMessage::MarkupOf(message, false));
    const bool mine = IsMine(), moderator = Module().IsModerator();
    const bool live = message.State != MessageState::DELETED;
    const bool hasSender = message.Target == ChatTarget::DEFAULT && !message.Sender.ProfileID.empty();
    EditButton->Object().SetActive(mine && live && message.ContentType == MessageContent::MESSAGE);
    DeleteButton->Object().SetActive(live && (mine || moderator));
    BanButton->Object().SetActive(moderator && hasSender && !mine);
    ProfileButton->Object().SetActive(hasSender && !mine);
}

void MessagePopup::Edit() {
    const ChatMessage message = message_;
    const Callback<const ChatMessage&> onModify = onModify_;
    Close();
    PopupViewer::ShowEditTextPopup(
        {"Edit message", message.ContentRawData, Untied([message, onModify](const std::string& text) {
             if (text.empty()) return;
             Module().ChangeMessageText(message.MessageID, message.ChatID, text, ToRow(onModify));
         })});
}

void MessagePopup::Delete() {
    Module().DeleteChatMessage(message_.MessageID, message_.ChatID, ToRow(onModify_));
    Close();
}

void MessagePopup::Ban() {
    // A ban needs a sender; a notice has none.
    if (message_.Target != ChatTarget::DEFAULT || message_.Sender.ProfileID.empty()) return;
    Module().BanProfile(message_.Sender.ProfileID, message_.ChatID, std::string(BanReason), BanHours,
                        Untied([](const QuobBanProfileInChatResult& result) {
                            if (!result.IsSuccess) PopupViewer::ShowFabError(result.Error);
                        }));
    Close();
}

void MessagePopup::ViewProfile() {
    const std::string profile = message_.Sender.ProfileID;
    Close();
    UserInfoForm::Show(profile);
}

}  // namespace vq
