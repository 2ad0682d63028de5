#pragma once

#include "engine/scene/routine.h"
#include "game/community/chat/quob_chat_module.h"

namespace vq {

/// One open chat: it loads the history once, then asks for the latest messages at an interval and announces each that
/// it has not seen. Its poll runs on the chat module's runner, so it goes on across scenes until `Dispose`, which its
/// owner's view calls when it is switched off, and the destructor call.
class ChatInstance : public Tracked {
public:
    static constexpr int ChatCompareCount = 10;      ///< How many of the latest messages each poll asks for.
    static constexpr float ChatCompareWait = 500.0;  ///< Milliseconds between polls.

    /// Once for each message first seen by a poll.
    Event<const ChatMessage&> OnNewMessage;
    /// When the history has been loaded.
    Event<const std::vector<ChatMessage>&> OnGetHistory;

    explicit ChatInstance(ChatInstanceRequest request);
    ChatInstance(const ChatInstance&) = delete;
    ChatInstance& operator=(const ChatInstance&) = delete;
    ~ChatInstance() { Dispose(); }

    const std::string& ChatID() const { return chatID_; }
    const std::vector<std::string>& PrivateChatMembers() const { return members_; }
    ChatAccess ChatType() const { return type_; }
    /// Null until the history has come, and after `Dispose`.
    const std::optional<std::vector<ChatMessage>>& CacheMessages() const { return cache_; }
    bool IsPolling() const { return poll_.IsRunning(); }

    /// Fetches the history and starts polling.
    void Load();
    void SetMaxMessagesCount(int maxMessagesToLoad) { historyMaxCount_ = maxMessagesToLoad; }
    void SetUpdateIntervalMiliseconds(float updateInterval) { compareWait_ = updateInterval; }

    /// The sender sees its own message when the next poll brings it.
    void SendMessage(const QuobSendTextMessageRequest& request, Done<QuobSendChatMessageResult> done = {});
    void SendSticker(const QuobSendStickerMessageRequest& request, Done<QuobSendChatMessageResult> done = {});
    void SendItem(const QuobSendItemMessageRequest& request, Done<QuobSendChatMessageResult> done = {});
    void GetChatHistory(Done<QuobGetMessagesFromChatResult> done = {});

    /// Forgets the messages and stops polling. `Load` starts again.
    void Dispose();

private:
    /// The member who is not the signed-in player; empty when there is none.
    std::string Interlocutor() const;
    void StartCheckNewMessages();
    void StopCheckNewMessages();
    Routine CheckNewMessages();
    void Compare(const std::vector<ChatMessage>& latest);

    std::string chatID_;
    std::vector<std::string> members_;
    ChatAccess type_;
    int historyMaxCount_;
    int newMessageCompareCount_ = ChatCompareCount;
    float compareWait_ = ChatCompareWait;
    std::optional<std::vector<ChatMessage>> cache_;
    std::vector<ChatMessage> compareList_;
    RoutineHandle poll_;
    bool pollAnswered_ = false;
};

using IChat = ChatInstance;

}  // namespace vq
