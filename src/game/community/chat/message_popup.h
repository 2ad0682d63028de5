#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "protocol/community/chat.h"

namespace vq {

class AvatarDrawer;

/// The menu of a long-pressed message, with its author and text. It offers View profile on another player's message,
/// Edit on one's own text, Delete on one's own or, to a moderator, on any, and Ban to a moderator on another's. Edit
/// and Ban turn the same menu into a mode of its own, and each leaves the other first; `Show` starts in neither.
///
/// It is reused: an answer that comes after the menu was closed or shown again goes to the row that asked, and changes
/// the menu only while it still holds that message.
class MessagePopup : public Component {
public:
    static constexpr std::string_view DefaultBanHours = "3";
    static constexpr std::string_view DefaultBanReason = "Chat rule violation";

    Ref<AvatarDrawer> Avatar;
    Ref<Text> DisplayName;
    Ref<Text> MessageContent;
    Ref<InputField> EditField;
    Ref<InputField> HoursField;
    Ref<InputField> ReasonField;
    Ref<SceneObject> ViewProfileButton, EditButton, SaveButton, DeleteButton, BanButton, ConfirmBanButton, BanPanel;
    COMPONENT(MessagePopup, Avatar, DisplayName, MessageContent, EditField, HoursField, ReasonField, ViewProfileButton,
              EditButton, SaveButton, DeleteButton, BanButton, ConfirmBanButton, BanPanel);

    /// `onModify` gets the message as the server changed or deleted it.
    void Show(const ChatMessage& message, Callback<const ChatMessage&> onModify);
    /// Neither a notice nor a message without a sender is anybody's.
    bool IsMine() const;

    void ViewProfile();
    void EditRequest();
    void CancelEditMode();
    void SaveRequest();
    void DeleteRequest();
    void BanRequest();
    void CancelBanMode();
    void ConfirmBan();
    void ClosePopup() { Object().SetActive(false); }
    OPERATIONS(ViewProfile, EditRequest, CancelEditMode, SaveRequest, DeleteRequest, BanRequest, CancelBanMode,
               ConfirmBan, ClosePopup);

    const ChatMessage& Message() const { return message_; }
    bool IsEditMode() const { return isEditMode_; }
    bool IsBanMode() const { return isBanMode_; }

private:
    void DisplayPopup();
    bool HasSender() const { return !message_.Sender.ProfileID.empty(); }
    /// Whether an answer about `messageID` may change what the menu shows.
    bool Holds(const std::string& messageID) const { return message_.MessageID == messageID; }

    ChatMessage message_;
    Callback<const ChatMessage&> modifyAction_;
    bool isEditMode_ = false;
    bool isBanMode_ = false;
};

}  // namespace vq
