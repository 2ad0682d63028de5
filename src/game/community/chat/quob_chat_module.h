/*
 * Gives windows the signed-in player's chats: opening them, listing dialogs, reading, sending and
 * changing messages, and claiming items sent in them. A window fills a request struct or passes
 * ids, and the answer reaches its `done` callback as a result built on `QuobBaseResult`. Between
 * calls the module holds the server and region ids from their setters and the chat data that login
 * stores. Other views follow `OnUnreadMessageClear` instead of asking again on a timer.
 */
#pragma once

#include "base/event.h"
#include "game/backend/core/quob_module.h"
#include "game/economy/inventory/quob_inventory_item.h"
#include "protocol/community/chat.h"

namespace vq {

// A forward declaration is enough for the `unique_ptr` return types below. Code that destroys an
// instance needs the full type, since the default deleter cannot delete an incomplete one.
class ChatInstance;

/// What a window asks to send; the module addresses it.
struct QuobSendChatMessageRequest {
    std::string CustomData;
    std::string TaggedProfileID;  ///< Whom the message tags; may be empty.
};
// Brace initialisation of these derived requests starts with the base part, as in `{{customData,
// taggedID}, body}`.
struct QuobSendTextMessageRequest : QuobSendChatMessageRequest {
    std::string MessageBody;
};
struct QuobSendStickerMessageRequest : QuobSendChatMessageRequest {
    std::string StickerID;
};
struct QuobSendItemMessageRequest : QuobSendChatMessageRequest {
    std::string InstanceID;
};

struct ChatInstanceRequest {
    std::string ChatID;
    // Value-initialised, so a request that leaves it unset still holds a defined value.
    ChatAccess Access{};
    std::vector<std::string> PrivateChatMembers;  ///< The partner, then the player; private chats only.
    int LoadMessagesCount = 0;
};

struct QuobGetDialogListResult : QuobBaseResult {
    std::vector<ChatDialogEntry> DialogList;
};
struct QuobClearDialogBadgeResult : QuobBaseResult {
    ChatDialogEntry UpdatedDialogEntry;
};
struct QuobGetMessagesFromChatResult : QuobBaseResult {
    std::string ChatID;
    std::vector<ChatMessage> Messages;
};
// Shared by the six send calls, whatever kind of message they carry.
struct QuobSendChatMessageResult : QuobBaseResult {
    ChatMessage Message;
};
// Answers both an edit and a deletion, so the callback must know which one it asked for.
struct QuobModifyMessageResult : QuobBaseResult {
    ChatMessage ModifiedMessage;
};
struct QuobBanProfileInChatResult : QuobBaseResult {
    ChatBanDetail BanDetail;
};
struct QuobGetStickersResult : QuobBaseResult {
    std::vector<ChatSticker> Stickers;
};
struct QuobClaimItemFromMessageResult : QuobBaseResult {
    std::string SenderProfileID;
    InventoryItemPtr GrantedItem;
};

/// The signed-in player's chats. It keeps no messages: each chat instance polls its own.
class QuobChatModule : public QuobModule {
public:
    static constexpr int MaxChatHistory = 100;

    /// After a private dialog's unread count was cleared on the server.
    Event<const ChatDialogEntry&> OnUnreadMessageClear;
    /// As of the last login.
    std::optional<vq::ProfileChatData> ProfileChatData;

    // False until a login has stored chat data: the optional is tested before it is read, because
    // reading an empty one is undefined.
    bool IsModerator() const { return ProfileChatData && ProfileChatData->IsModerator; }

    // Only stores the id; nothing is fetched and no event is raised.
    void SetServerID(std::string serverID) { serverID_ = std::move(serverID); }
    void SetRegion(std::string region) { regionID_ = std::move(region); }
    // A new vector on each call, in this fixed order.
    static std::vector<ChatTitle> GetChatTitles() {
        return {ChatTitle::GLOBAL, ChatTitle::SERVER, ChatTitle::REGIONAL};
    }
    std::string GetChatID(ChatTitle title) const;
    // Needs no module instance; the form of the id is left to `PrivateChatID` alone.
    static std::string GetChatIdBetweenTwoProfiles(std::string_view first, std::string_view second) {
        return PrivateChatID(first, second);
    }

    /// Each call makes a new instance, which its caller owns.
    std::unique_ptr<ChatInstance> GetOrCreateChat(ChatTitle title);
    std::unique_ptr<ChatInstance> GetOrCreateGroupChatByID(std::string chatID);
    std::unique_ptr<ChatInstance> GetOrCreatePrivateChatWithProfile(std::string withProfileID);

    void GetProfileDialogList(Done<QuobGetDialogListResult> done = {});
    void GetProfileDialogBadge(Done<QuobBadgeResult> done = {});
    // `UnreadMessageBadge` listens to `OnUnreadMessageClear` and counts again, so the badge
    // follows a clear without being told by the caller.
    void ClearDialogBadgeWithProfile(std::string withProfileID, Done<QuobClearDialogBadgeResult> done = {});
    void GetMessagesFromChat(std::string chatID, int maxCount, Done<QuobGetMessagesFromChatResult> done = {});

    // The group calls are addressed by chat id.
    void SendTextMessageToGroupChat(std::string chatID, const QuobSendTextMessageRequest& request,
                                    Done<QuobSendChatMessageResult> done = {});
    void SendStickerMessageToGroupChat(std::string chatID, const QuobSendStickerMessageRequest& request,
                                       Done<QuobSendChatMessageResult> done = {});
    void SendItemMessageToGroupChat(std::string chatID, const QuobSendItemMessageRequest& request,
                                    Done<QuobSendChatMessageResult> done = {});
    // The private calls are addressed by the partner's profile id, not by a chat id. Both are
    // plain strings, so the compiler does not notice a mix-up.
    void SendTextMessageToPrivateChat(std::string withProfileID, const QuobSendTextMessageRequest& request,
                                      Done<QuobSendChatMessageResult> done = {});
    void SendStickerMessageToPrivateChat(std::string withProfileID, const QuobSendStickerMessageRequest& request,
                                         Done<QuobSendChatMessageResult> done = {});
    void SendItemMessageToPrivateChat(std::string withProfileID, const QuobSendItemMessageRequest& request,
                                      Done<QuobSendChatMessageResult> done = {});

    // The message id comes before the chat id here and in `DeleteChatMessage`, but after it in
    // `ClaimItemFromChat`. Swapped arguments would still compile.
    void ChangeMessageText(std::string messageID, std::string chatID, std::string textToChange,
                           Done<QuobModifyMessageResult> done = {});
    void DeleteChatMessage(std::string messageID, std::string chatID, Done<QuobModifyMessageResult> done = {});
    /// Leaves the player's own `ProfileChatData` as it is.
    void BanProfile(std::string profileIDForBan, std::string chatID, std::string reason, int banHours,
                    Done<QuobBanProfileInChatResult> done = {});
    void GetStickersPack(Done<QuobGetStickersResult> done = {});
    /// The item does not enter the inventory's cache until the inventory is fetched again.
    void ClaimItemFromChat(std::string chatID, std::string messageID, Done<QuobClaimItemFromMessageResult> done = {});

private:
    void Send(FunctionSendChatMessageRequest body, Done<QuobSendChatMessageResult> done);

    // Empty until `SetServerID` is called.
    std::string serverID_;
    // Empty until `SetRegion` is called.
    std::string regionID_;
};

using IQuobChat = QuobChatModule;

}  // namespace vq
