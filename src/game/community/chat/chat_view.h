#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "game/community/chat/chat_instance.h"
#include "protocol/community/chat.h"

namespace vq {

enum class ChatDisplayMode { TEXT_MODE, BUBBLE_MODE };

/// The list of a chat's messages, the newest at the bottom.
class ChatScroller : public PreloadScroller<ChatMessage> {
public:
    COMPONENT(ChatScroller);
    float DeltaToPreload() const override { return 0.7f; }

    void PushNewMessage(ChatMessage message) { PushNew(std::move(message)); }
};

/// The chip over the input that names whom the next text addresses.
class ChatTagDrawer : public Component {
public:
    Ref<Text> DisplayNameLabel;
    float WidthOfset = 30;  ///< Added to the name's width.
    COMPONENT(ChatTagDrawer, DisplayNameLabel, WidthOfset);

    const std::string& TagProfileID() const { return tagProfileID_; }
    void DrawTag(const ChatMember& member);

private:
    void OnDisable() override { tagProfileID_.clear(); }

    std::string tagProfileID_;
};

/// A chat panel: it binds one chat instance, lists its messages, and sends texts and stickers. A tap on a name tags
/// that player. Switched off, it lets its chat go, which stops the polling.
class ChatView : public Component {
public:
    Ref<InputField> MessageInput;
    Ref<ChatTagDrawer> TagDrawer;
    Ref<ChatScroller> Scroller;
    int MaxMessagesToLoad = 100;
    float UpateIntervalMiliseconds = 500;  ///< Between polls.
    ChatDisplayMode DisplayMode = ChatDisplayMode::TEXT_MODE;
    COMPONENT(ChatView, MessageInput, TagDrawer, Scroller, MaxMessagesToLoad, UpateIntervalMiliseconds, DisplayMode);

    /// Binds the chat, which its owner may keep to bind again; a bound view ignores another until it is disposed.
    void Init(std::shared_ptr<ChatInstance> chat);
    /// Disposes the bound chat, which stops its polling, and lets it go.
    void Dispose();
    bool IsInited() const { return chat_ != nullptr; }
    const ChatInstance* Chat() const { return chat_.get(); }

    void SendMessage();
    void OpenStickerUI();
    void OpenItemUI();
    void RemoveTag();
    void TagProfile(const ChatMember& member);
    OPERATIONS(SendMessage, OpenStickerUI, OpenItemUI, RemoveTag);

private:
    void OnDisable() override { Dispose(); }
    void OnHistory(const std::vector<ChatMessage>& history);
    void OnNewMessage(const ChatMessage& message);
    void Tag(SceneObject& row);

    std::shared_ptr<ChatInstance> chat_;
};

}  // namespace vq
