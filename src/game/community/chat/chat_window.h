#pragma once

#include "game/backend/ui/widgets/base_tab.h"
#include "protocol/community/chat.h"

namespace vq {

class ChatInstance;
class ChatView;

/// A tab of the shared chats, whose value is the chat's title.
using ChatTab = BaseTab<std::string>;

/// The shared chats, a tab each (GLOBAL, SERVER, REGIONAL), made when the window is. The window owns the chat of the
/// chosen tab, which its view polls while it shows; shown again, it binds the same chat, whose history loads anew.
class GlobalChatWindow : public Component {
public:
    Ref<ChatView> ChatUI;
    Ref<ToggleGroup> CategoryGroup;
    Ref<SceneObject> TitlesRoot;  ///< Parent of the tabs.
    COMPONENT(GlobalChatWindow, ChatUI, CategoryGroup, TitlesRoot);

    void OnTitleSelected(const std::string& name);
    void Close() { Object().SetActive(false); }
    OPERATIONS(Close);

    ChatTitle SelectedChat() const { return selectedChat_; }
    const ChatInstance* ActiveChat() const { return activeChat_.get(); }

private:
    void OnCreate() override;
    void OnEnable() override;

    ChatTitle selectedChat_ = ChatTitle::GLOBAL;
    std::shared_ptr<ChatInstance> activeChat_;  ///< Shared with the view while it is bound.
};

}  // namespace vq
