#include "game/community/chat/private_message_view.h"

#include "game/community/chat/chat_view.h"
#include "game/community/chat/quob_chat_module.h"

namespace vq {

void PrivateMessageView::Setup(const std::string& userID) {
    userID_ = userID;
    QuobChatModule& chats = QuobModule::Get<QuobChatModule>();
    ChatView->Dispose();  // from the partner before
    ChatView->Init(chats.GetOrCreatePrivateChatWithProfile(userID));
    chats.ClearDialogBadgeWithProfile(userID);
}

void PrivateMessageView::OnDisable() {
    // What came while it was open has been read.
    if (userID_.empty()) return;
    QuobModule::Get<QuobChatModule>().ClearDialogBadgeWithProfile(userID_);
}

}  // namespace vq
