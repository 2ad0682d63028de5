#include "game/community/chat/chat_window.h"

#include "engine/ui/toggle.h"
#include "game/community/chat/chat_instance.h"
#include "game/community/chat/chat_view.h"

namespace vq {

void ChatWindow::OnCreate() {
    const std::pair<BaseTab<std::string>*, ChatTitle> tabs[] = {
        {GlobalTab, ChatTitle::GLOBAL}, {ServerTab, ChatTitle::SERVER}, {RegionalTab, ChatTitle::REGIONAL}};
    for (const auto& [tab, title] : tabs) {
        tab->SetTabObject(std::string(NameOf(title)));
        tab->SetSelectAction({this, [this, title](const std::string&) { Open(title); }});
    }
}

void ChatWindow::OnEnable() {
    // The view let its chat go when the window was last switched off.
    BaseTab<std::string>* tabs[] = {GlobalTab, ServerTab, RegionalTab};
    Toggle& chosen = tabs[static_cast<int>(current_)]->Require<Toggle>();
    if (chosen.IsOn()) return Open(current_);
    chosen.SetOn(true);
}

void ChatWindow::Open(ChatTitle title) {
    current_ = title;
    View->Dispose();
    View->Init(QuobModule::Get<QuobChatModule>().GetOrCreateChat(title));
}

}  // namespace vq
