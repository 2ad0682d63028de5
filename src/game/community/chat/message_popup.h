#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "protocol/community/chat.h"

namespace vq {

/// The menu of a long-pressed message: Edit and Delete for one's own text, View profile for another's, and for a
/// moderator Delete and Ban on any. Each request answers the row that asked, even once the menu shows another message.
class MessagePopup : public Component {
public:
    static constexpr int BanHours = 3;
    static constexpr std::string_view BanReason = "Chat rule violation";

    Ref<Text> Preview;
    Ref<Button> EditButton, DeleteButton, BanButton, ProfileButton;
    COMPONENT(MessagePopup, Preview, EditButton, DeleteButton, BanButton, ProfileButton);

    /// `onModify` gets the message as the server changed it.
    static void Show(const ChatMessage& message, Callback<const ChatMessage&> onModify);

    void Edit();
    void Delete();
    void Ban();
    void ViewProfile();
    void Close() { Object().SetActive(false); }
    OPERATIONS(Edit, Delete, Ban, ViewProfile, Close);

private:
    void Setup(const ChatMessage& message, Callback<const ChatMessage&> onModify);
    bool IsMine() const;

    ChatMessage message_;
    Callback<const ChatMessage&> onModify_;
};

}  // namespace vq
