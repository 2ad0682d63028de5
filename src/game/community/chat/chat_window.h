#pragma once

#include "game/backend/ui/widgets/base_tab.h"
#include "protocol/community/chat.h"

namespace vq {

class ChatView;

/// The shared chats, a tab each: GLOBAL, SERVER and REGIONAL. The chosen one is bound to the view while it shows.
class ChatWindow : public Component {
public:
    Ref<ChatView> View;
    Ref<BaseTab<std::string>> GlobalTab, ServerTab, RegionalTab;
    COMPONENT(ChatWindow, View, GlobalTab, ServerTab, RegionalTab);

    void Close() { Object().SetActive(false); }
    OPERATIONS(Close);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Open(ChatTitle title);

    ChatTitle current_ = ChatTitle::GLOBAL;
};

}  // namespace vq
