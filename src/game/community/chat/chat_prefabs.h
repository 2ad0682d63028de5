/*
 * Declares the two chat resources loaded by path: the templates that windows, rows and slots are
 * made from, and the sticker pictures.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/backend/core/config/icons_data.h"
#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

/// The chats' templates.
struct ChatPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/ChatPrefabs";
    // ChatView picks SimpleChatMessage or BubbleChatMessage by its display mode; text and bubble
    // rows are separate templates.
    Ref<SceneObject> ChatWindow, SimpleChatMessage, BubbleChatMessage, ClanChatMessage, SimpleChatView, StickerSlot,
        ItemSlot, DialogSlot;
    RECORD(ChatPrefabs, ChatWindow, SimpleChatMessage, BubbleChatMessage, ClanChatMessage, SimpleChatView, StickerSlot,
           ItemSlot, DialogSlot);
};

/// By sticker id.
struct StickersIcons : IconsData {
    static constexpr std::string_view ResourcePath = "StickersIcons";
    RECORD(StickersIcons);
};

}  // namespace vq
