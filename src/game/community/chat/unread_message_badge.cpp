#include "game/community/chat/unread_message_badge.h"

#include "game/backend/ui/window_request.h"
#include "game/community/chat/quob_chat_module.h"

namespace vq {
namespace {

QuobChatModule& Chats() {
    return QuobModule::Get<IQuobChat>();
}

}  // namespace

void UnreadMessageBadge::OnCreate() {
    UpdateCount(0);
}

void UnreadMessageBadge::OnEnable() {
    Listen(Chats().OnUnreadMessageClear, [this](const ChatDialogEntry&) { RequestCount(); });
    RequestCount();
}

void UnreadMessageBadge::RequestCount() {
    const auto counted = [this](const QuobBadgeResult& result) {
        if (result.IsSuccess) UpdateCount(result.Count);
    };
    // The badge shows the last count that came, whether or not it is on by then.
    Chats().GetProfileDialogBadge(Ask(this, counted, LateAnswer::Take, OnFailure::Handle));
}

}  // namespace vq
