/*
 * Keeps a local copy of one chat's messages in step with the server by asking the chat module
 * again and again. The history reply fills the cache, and the poll loop holds back its requests
 * until that has happened. Each poll's answer goes to Compare, which adds what the cache lacks and
 * raises the event for it. Sending goes straight to the module and leaves the cache alone.
 */
#include "game/community/chat/chat_instance.h"

#include "game/accounts/profile/signed_in.h"
#include "game/backend/core/coroutine_runner.h"

namespace vq {
namespace {

QuobChatModule& Module() {
    return QuobModule::Get<QuobChatModule>();
}

}  // namespace

ChatInstance::ChatInstance(ChatInstanceRequest request)
    : chatID_(std::move(request.ChatID)),
      members_(std::move(request.PrivateChatMembers)),
      type_(request.Access),
      historyMaxCount_(request.LoadMessagesCount) {}

void ChatInstance::Load() {
    GetChatHistory();
    StartCheckNewMessages();
}

void ChatInstance::GetChatHistory(Done<QuobGetMessagesFromChatResult> done) {
    Module().GetMessagesFromChat(chatID_, historyMaxCount_,
                                 {this, [this, done](const QuobGetMessagesFromChatResult& result) {
                                      // A failed load leaves the cache as it was. If that is
                                      // empty, the poll goes on waiting and sends nothing until a
                                      // later call succeeds. The caller hears of either outcome.
                                      if (result.IsSuccess) {
                                          cache_ = result.Messages;
                                          OnGetHistory.Raise(*cache_);
                                      }
                                      done(result);
                                  }});
}

std::string ChatInstance::Interlocutor() const {
    const std::string own = SignedInID();
    for (const std::string& member : members_) {
        if (member != own) return member;
    }
    return {};
}

void ChatInstance::SendMessage(const QuobSendTextMessageRequest& request, Done<QuobSendChatMessageResult> done) {
    // A private chat is addressed by the other member's ID, a group chat by its own.
    if (type_ == ChatAccess::PRIVATE) return Module().SendTextMessageToPrivateChat(Interlocutor(), request, done);
    Module().SendTextMessageToGroupChat(chatID_, request, done);
}

void ChatInstance::SendSticker(const QuobSendStickerMessageRequest& request, Done<QuobSendChatMessageResult> done) {
    if (type_ == ChatAccess::PRIVATE) return Module().SendStickerMessageToPrivateChat(Interlocutor(), request, done);
    Module().SendStickerMessageToGroupChat(chatID_, request, done);
}

void ChatInstance::SendItem(const QuobSendItemMessageRequest& request, Done<QuobSendChatMessageResult> done) {
    if (type_ == ChatAccess::PRIVATE) return Module().SendItemMessageToPrivateChat(Interlocutor(), request, done);
    Module().SendItemMessageToGroupChat(chatID_, request, done);
}

void ChatInstance::Dispose() {
    cache_.reset();
    StopCheckNewMessages();
}

void ChatInstance::StartCheckNewMessages() {
    // Ends a poll that is already running, so a second Load does not leave two loops asking for
    // the same chat.
    StopCheckNewMessages();
    poll_ = Module().CoroutineRunner().StartCoroutine(CheckNewMessages());
}

void ChatInstance::StopCheckNewMessages() {
    poll_.Stop();
    poll_ = {};
}

Routine ChatInstance::CheckNewMessages() {
    while (true) {
        // Milliseconds to seconds: 500 gives 0.5. The value is read on each pass, so a changed
        // interval counts from the next wait.
        co_await RealSeconds(compareWait_ / 1000);
        co_await Until([this] { return cache_.has_value(); });
        // Cleared before the request goes out, so an answer that comes at once is not wiped. The
        // loop then waits for it, failed or not, and never has two polls in flight.
        pollAnswered_ = false;
        Module().GetMessagesFromChat(chatID_, newMessageCompareCount_,
                                     {this, [this](const QuobGetMessagesFromChatResult& result) {
                                          pollAnswered_ = true;
                                          if (result.IsSuccess) Compare(result.Messages);
                                      }});
        co_await Until([this] { return pollAnswered_; });
    }
}

void ChatInstance::Compare(const std::vector<ChatMessage>& latest) {
    compareList_ = latest;
    for (const ChatMessage& message : latest) {
        // A handler of OnNewMessage may dispose the chat, which empties the cache in the middle of
        // this loop.
        if (!cache_) return;
        // Messages are matched by ID alone. With 1, 2, 3 cached and 2, 3, 4 fetched, just 4 is
        // added and announced.
        const bool known = std::ranges::any_of(
            *cache_, [&](const ChatMessage& cached) { return cached.MessageID == message.MessageID; });
        if (known) continue;
        cache_->push_back(message);
        OnNewMessage.Raise(message);
    }
}

}  // namespace vq
