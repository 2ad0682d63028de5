/*
 * Turns the choice of a tab into a live chat. Each tab carries its title's name as a string, so a
 * selection comes back as text, is parsed to a title again, and replaces the chat held in
 * activeChat_ and bound to ChatUI.
 */
#include "game/community/chat/chat_window.h"

#include "base/text.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/community/chat/chat_instance.h"
#include "game/community/chat/chat_view.h"

namespace vq {
namespace {

/// The title whose name this is, in any case.
std::optional<ChatTitle> ParseTitle(std::string_view name) {
    for (const ChatTitle title : QuobChatModule::GetChatTitles()) {
        if (ToLower(NameOf(title)) == ToLower(name)) return title;
    }
    return std::nullopt;
}

}  // namespace

void GlobalChatWindow::OnCreate() {
    const SceneObject& tabTemplate = *QuobScriptable::Get<CommonPrefabs>().BaseTab;
    Toggle* first = nullptr;
    for (const ChatTitle title : QuobChatModule::GetChatTitles()) {
        auto& tab = Instantiate(tabTemplate, TitlesRoot.Get()).Require<ChatTab>();
        auto& toggle = tab.Require<Toggle>();
        toggle.SetGroup(CategoryGroup);
        tab.SetTabObject(std::string(NameOf(title)));
        tab.SetSelectAction({this, &GlobalChatWindow::OnTitleSelected});
        if (!first) first = &toggle;
    }
    // Waits until the loop has given the tabs their group and action, since that action is what
    // binds the first chat.
    if (first) first->SetOn(true);
}

void GlobalChatWindow::OnEnable() {
    // The view let the chat go when the window was hidden; the first showing has bound it already.
    if (activeChat_ && !ChatUI->IsInited()) ChatUI->Init(activeChat_);
}

void GlobalChatWindow::OnTitleSelected(const std::string& name) {
    const std::optional<ChatTitle> title = ParseTitle(name);
    if (!title) return;
    selectedChat_ = *title;
    // The view lets go of the old chat before that chat is disposed and replaced, so it is not
    // left bound to a dead one.
    ChatUI->Dispose();
    if (activeChat_) activeChat_->Dispose();
    activeChat_ = QuobModule::Get<IQuobChat>().GetOrCreateChat(selectedChat_);
    ChatUI->Init(activeChat_);
}

}  // namespace vq
