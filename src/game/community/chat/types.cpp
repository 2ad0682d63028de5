/*
 * Connects the chat screens to code that must open them without knowing their types. It fills the
 * hooks of `AvatarDrawer` and `PopupViewer`, adds a login step that stores the player's chat data,
 * and registers the chat types with the engine. It has to run before the login and before the
 * first use of a hook.
 */
#include "engine/content/registry.h"
#include "engine/render/sprite.h"
#include "game/accounts/auth/login_receivers.h"
#include "game/accounts/avatars/avatar_drawer.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/ui_view.h"
#include "game/community/chat/chat_local_config.h"
#include "game/community/chat/chat_message_row.h"
#include "game/community/chat/chat_prefabs.h"
#include "game/community/chat/chat_view.h"
#include "game/community/chat/chat_window.h"
#include "game/community/chat/items_popup.h"
#include "game/community/chat/message_popup.h"
#include "game/community/chat/private_message_view.h"
#include "game/community/chat/quob_chat_module.h"
#include "game/community/chat/stickers_popup.h"
#include "game/community/chat/unread_message_badge.h"
#include "game/community/chat/user_info_form.h"
#include "game/community/friends/friends_window.h"

namespace vq {

void RegisterChatTypes() {
    // Each login overwrites what the one before it left, which is also what `IsModerator` then
    // reads.
    LoginReceivers::Add(LoginReceivers::Step::Chat, [](auto&, auto& payload) {
        QuobModule::Get<QuobChatModule>().ProfileChatData = payload.ProfileChatData;
    });
    AvatarDrawer::OpenCard = UserInfoForm::Show;
    PopupViewer::ShowMessagePopup = [](const ChatMessage& message, Callback<const ChatMessage&> onModify) {
        // The prefab is looked up when the popup opens, not at registration, so `PopupPrefabs`
        // need not be available yet when this function runs. The sticker and item hooks work the
        // same way.
        UIView::Show<MessagePopup>(QuobScriptable::Get<PopupPrefabs>().MessagePopup).Show(message, std::move(onModify));
    };
    PopupViewer::ShowStickersPopup = [](Callback<const ChatSticker&> onSelect) {
        UIView::Show<SelectStickerPopup>(QuobScriptable::Get<PopupPrefabs>().StickersPopup).Show(std::move(onSelect));
    };
    PopupViewer::ShowItemsPopup = [](Callback<const QuobInventoryItem&> onSelect) {
        UIView::Show<SelectItemPopup>(QuobScriptable::Get<PopupPrefabs>().ItemsPopup).Show(std::move(onSelect));
    };
    // Assets such as `ChatPrefabs` and `StickersIcons`, which are read through
    // `QuobScriptable::Get`; the calls after this one register components.
    RegisterTypes<ChatPrefabs, ChatLocalConfig, StickersIcons>();
    RegisterTypes<GlobalChatWindow, ChatView, ChatScroller, ChatTagDrawer, SimpleChatMessage, BubbleChatMessage>();
    RegisterTypes<SelectStickerPopup, StickerScroller, StickerDrawer, SelectItemPopup, SimpleItemScroller,
                  SimpleItemDrawer>();
    RegisterTypes<MessagePopup, UserInfoForm, SimpleChatWindow, PrivateMessageView, UnreadMessageBadge>();
}

}  // namespace vq
