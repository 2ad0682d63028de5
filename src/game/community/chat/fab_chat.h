/*
 * Packs the arguments of each chat operation into its request type and hands that, with the
 * function's name and the caller's reply, to Execute. Nothing is kept between calls, and the
 * answer goes to the reply without being looked at here.
 */
#pragma once

#include "game/backend/core/fab_executer.h"
#include "protocol/community/chat.h"

namespace vq {

/// The chats' server functions, a line each.
class FabChat : public FabExecuter {
public:
    using ID = const std::string&;

    void ClearDialogEntryBadge(ID profile, ID withProfile, Reply<ChatDialogEntry> reply) {
        // The inner braces fill the leading part of the request with the acting profile;
        // withProfile is the other side of the dialog.
        Execute(ServerFunctions::ClearDialogBadgeMethod, FunctionIDRequest{{profile}, withProfile}, reply);
    }
    void GetMessages(std::string chatID, int count, Reply<FunctionChatMessagesResult> reply) {
        // The empty braces leave the acting profile out, so the request carries just the chat and
        // the count.
        Execute(ServerFunctions::GetMessagesFromChatMethod, GetChatMessagesRequest{{}, chatID, count}, reply);
    }
    void SendMessage(const FunctionSendChatMessageRequest& body, Reply<FunctionSendChatMessageResult> reply) {
        Execute(ServerFunctions::SendMessageToChatMethod, body, reply);
    }
    void ChangeMessageText(ID profile, std::string messageID, std::string chatID, std::string text,
                           Reply<FunctionModifyChatMessageResult> reply) {
        // Here the message id goes before the chat id. Both are strings, so a swap would still
        // compile.
        Execute(ServerFunctions::ModifyChatMessageMethod,
                FunctionModifyChatMessageRequest{{profile}, messageID, chatID, text}, reply);
    }
    void DeleteMessageText(ID profile, std::string messageID, std::string chatID,
                           Reply<FunctionModifyChatMessageResult> reply) {
        // This request takes the chat id first, the reverse of the parameters above.
        Execute(ServerFunctions::DeleteChatMessageMethod, FunctionChatMessageRequest{{profile}, chatID, messageID},
                reply);
    }
    void BanProfileInChat(const ChatBanRequest& body, Reply<ChatBanDetail> reply) {
        Execute(ServerFunctions::BanProfileInChatMethod, body, reply);
    }
    void GetStickersPack(Reply<FunctionGetStickersPackResult> reply) {
        Execute(ServerFunctions::GetChatStickersPackMethod, FunctionBaseRequest{}, reply);
    }
    void ClaimItemFromMessage(ID profile, std::string chatID, std::string messageID, Reply<TransferItemResult> reply) {
        // The same request type as for deleting; the method name alone tells the two apart.
        Execute(ServerFunctions::ClaimItemFormMessageMethod, FunctionChatMessageRequest{{profile}, chatID, messageID},
                reply);
    }
    void GetDialogList(ID profile, Reply<FunctionGetDialogListResult> reply) {
        Execute(ServerFunctions::GetDialogListMethod, FunctionBaseRequest{profile}, reply);
    }
    void GetDialogBadge(ID profile, Reply<FunctionBadgeResult> reply) {
        Execute(ServerFunctions::GetDialogBadgeMethod, FunctionBaseRequest{profile}, reply);
    }
};

using IFabChat = FabChat;

}  // namespace vq
