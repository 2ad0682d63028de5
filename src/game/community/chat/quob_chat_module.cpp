/*
 * Translates the game's chat calls into server requests and the answers back into result types. A
 * message to send gets its common fields from a group or private builder, its content from a With
 * helper, and leaves through Send. Requests wrap the caller's done in Answer with a small function
 * that carries the wanted fields over. Opening a chat sends nothing from here: it makes a
 * ChatInstance from an id, an access kind, the members and a history limit.
 */
#include "game/community/chat/quob_chat_module.h"

#include "game/accounts/profile/signed_in.h"
#include "game/community/chat/chat_instance.h"
#include "game/community/chat/fab_chat.h"
#include "game/economy/items/catalog_utils.h"

namespace vq {
namespace {

FabChat& Fab() {
    return FabExecuter::Get<FabChat>();
}

// Fills what every kind of message shares, with the signed-in player as the sender. PrivateBody
// starts from it too, so a field added here reaches both kinds of chat.
FunctionSendChatMessageRequest GroupBody(std::string chatID, const QuobSendChatMessageRequest& request,
                                         MessageContent content) {
    // Fields not named here, among them the text, sticker and item, keep their defaults until a
    // With helper sets one.
    return {.ChatID = std::move(chatID),
            .SenderProfileID = SignedInID(),
            .ReceiverProfileID = request.TaggedProfileID,
            .ContentType = content,
            .Target = ChatTarget::DEFAULT,
            .Visibility = ChatAccess::GROUP,
            .CustomData = request.CustomData};
}

// Takes the group body and changes what differs: the chat id is derived from the two players, the
// other player is named as the interlocutor, and the visibility becomes private.
FunctionSendChatMessageRequest PrivateBody(std::string withProfileID, const QuobSendChatMessageRequest& request,
                                           MessageContent content) {
    // The other player's id is still needed to derive the chat id, so it is moved from only on the
    // next line.
    FunctionSendChatMessageRequest body = GroupBody(PrivateChatID(SignedInID(), withProfileID), request, content);
    body.InterlocutorProfileID = std::move(withProfileID);
    body.Visibility = ChatAccess::PRIVATE;
    return body;
}

// Takes the body by value and returns it, so a builder's result can pass straight through into
// Send. The sticker and item helpers work the same way.
FunctionSendChatMessageRequest WithText(FunctionSendChatMessageRequest body,
                                        const QuobSendTextMessageRequest& request) {
    body.MessageBody = request.MessageBody;
    return body;
}
FunctionSendChatMessageRequest WithSticker(FunctionSendChatMessageRequest body,
                                           const QuobSendStickerMessageRequest& request) {
    body.StickerID = request.StickerID;
    return body;
}
FunctionSendChatMessageRequest WithItem(FunctionSendChatMessageRequest body,
                                        const QuobSendItemMessageRequest& request) {
    body.ItemInstanceID = request.InstanceID;
    return body;
}

}  // namespace

// The server and region chats fall back to a default id while the module holds none of its own.
// With serverID_ set to "s7" and regionID_ empty, SERVER gives "s7" and REGIONAL gives the default
// region's id.
std::string QuobChatModule::GetChatID(ChatTitle title) const {
    switch (title) {
        case ChatTitle::GLOBAL: return std::string(ChatIDs::Global);
        case ChatTitle::SERVER: return serverID_.empty() ? std::string(ChatIDs::DefaultServer) : serverID_;
        case ChatTitle::REGIONAL: return regionID_.empty() ? std::string(ChatIDs::DefaultRegion) : regionID_;
    }
    // Reached only when the title is none of the three above.
    return {};
}

std::unique_ptr<ChatInstance> QuobChatModule::GetOrCreateChat(ChatTitle title) {
    return GetOrCreateGroupChatByID(GetChatID(title));
}

// Each call makes a new instance that the caller owns. Nothing is looked up or kept here, so two
// calls with one id give two separate instances.
std::unique_ptr<ChatInstance> QuobChatModule::GetOrCreateGroupChatByID(std::string chatID) {
    return std::make_unique<ChatInstance>(
        ChatInstanceRequest{std::move(chatID), ChatAccess::GROUP, {}, MaxChatHistory});
}

std::unique_ptr<ChatInstance> QuobChatModule::GetOrCreatePrivateChatWithProfile(std::string withProfileID) {
    const std::string own = SignedInID();
    // Derived before withProfileID is moved into the member list below. The id has to agree with
    // the one PrivateBody derives, or messages sent would not land in the chat being read.
    std::string chatID = GetChatIdBetweenTwoProfiles(withProfileID, own);
    return std::make_unique<ChatInstance>(
        ChatInstanceRequest{std::move(chatID), ChatAccess::PRIVATE, {std::move(withProfileID), own}, MaxChatHistory});
}

void QuobChatModule::GetProfileDialogList(Done<QuobGetDialogListResult> done) {
    // The list is moved out of the answer's body, which spares copying every dialog.
    Fab().GetDialogList(SignedInID(),
                        Answer(done, [](auto& body, auto& result) { result.DialogList = std::move(body.DialogList); }));
}

void QuobChatModule::GetProfileDialogBadge(Done<QuobBadgeResult> done) {
    Fab().GetDialogBadge(SignedInID(), Answer(done, [](auto& body, auto& result) { result.Count = body.Count; }));
}

// Besides answering the caller, this raises OnUnreadMessageClear with the entry the server
// returned. An inbox row learns its new count that way, without the dialog list being fetched
// again, even when the clearing was asked for by the private chat panel.
void QuobChatModule::ClearDialogBadgeWithProfile(std::string withProfileID, Done<QuobClearDialogBadgeResult> done) {
    const auto take = [](ChatDialogEntry& entry, auto& result) { result.UpdatedDialogEntry = entry; };
    const auto after = [this](const QuobClearDialogBadgeResult& result) {
        OnUnreadMessageClear.Raise(result.UpdatedDialogEntry);
    };
    Fab().ClearDialogEntryBadge(SignedInID(), withProfileID, Answer(done, take, after));
}

void QuobChatModule::GetMessagesFromChat(std::string chatID, int maxCount, Done<QuobGetMessagesFromChatResult> done) {
    // Captures the chat id by copy, because the lambda outlives this call. The result then tells
    // the caller which chat the messages belong to.
    const auto take = [chatID](auto& body, auto& result) {
        result.ChatID = chatID;
        result.Messages = std::move(body.Messages);
    };
    Fab().GetMessages(chatID, maxCount, Answer(done, take));
}

// The common end of the six send methods below. The caller gets the message as the server returned
// it, not the body that was sent.
void QuobChatModule::Send(FunctionSendChatMessageRequest body, Done<QuobSendChatMessageResult> done) {
    Fab().SendMessage(body, Answer(done, [](auto& sent, auto& result) { result.Message = std::move(sent.Message); }));
}

// The request is passed twice: GroupBody reads the tagged profile and custom data from it, then
// WithText reads the text. The other send methods follow the same pattern.
void QuobChatModule::SendTextMessageToGroupChat(std::string chatID, const QuobSendTextMessageRequest& request,
                                                Done<QuobSendChatMessageResult> done) {
    Send(WithText(GroupBody(std::move(chatID), request, MessageContent::MESSAGE), request), std::move(done));
}
void QuobChatModule::SendStickerMessageToGroupChat(std::string chatID, const QuobSendStickerMessageRequest& request,
                                                   Done<QuobSendChatMessageResult> done) {
    // The content type and the helper have to match: STICKER goes with StickerID, as MESSAGE does
    // with MessageBody and ITEM with ItemInstanceID.
    Send(WithSticker(GroupBody(std::move(chatID), request, MessageContent::STICKER), request), std::move(done));
}
void QuobChatModule::SendItemMessageToGroupChat(std::string chatID, const QuobSendItemMessageRequest& request,
                                                Done<QuobSendChatMessageResult> done) {
    Send(WithItem(GroupBody(std::move(chatID), request, MessageContent::ITEM), request), std::move(done));
}
// The private methods take the other player's profile id, not a chat id; PrivateBody works out the
// chat from it.
void QuobChatModule::SendTextMessageToPrivateChat(std::string withProfileID, const QuobSendTextMessageRequest& request,
                                                  Done<QuobSendChatMessageResult> done) {
    Send(WithText(PrivateBody(std::move(withProfileID), request, MessageContent::MESSAGE), request), std::move(done));
}
void QuobChatModule::SendStickerMessageToPrivateChat(std::string withProfileID,
                                                     const QuobSendStickerMessageRequest& request,
                                                     Done<QuobSendChatMessageResult> done) {
    Send(WithSticker(PrivateBody(std::move(withProfileID), request, MessageContent::STICKER), request),
         std::move(done));
}
void QuobChatModule::SendItemMessageToPrivateChat(std::string withProfileID, const QuobSendItemMessageRequest& request,
                                                  Done<QuobSendChatMessageResult> done) {
    Send(WithItem(PrivateBody(std::move(withProfileID), request, MessageContent::ITEM), request), std::move(done));
}

void QuobChatModule::ChangeMessageText(std::string messageID, std::string chatID, std::string textToChange,
                                       Done<QuobModifyMessageResult> done) {
    Fab().ChangeMessageText(SignedInID(), messageID, chatID, textToChange, Answer(done, [](auto& body, auto& result) {
                                result.ModifiedMessage = body.ModifiedMessage;
                            }));
}

// Deletion answers with a modified message just as editing does, so a caller can handle both with
// one action, as the message menu does.
void QuobChatModule::DeleteChatMessage(std::string messageID, std::string chatID, Done<QuobModifyMessageResult> done) {
    Fab().DeleteMessageText(SignedInID(), messageID, chatID, Answer(done, [](auto& body, auto& result) {
                                result.ModifiedMessage = body.ModifiedMessage;
                            }));
}

void QuobChatModule::BanProfile(std::string profileIDForBan, std::string chatID, std::string reason, int banHours,
                                Done<QuobBanProfileInChatResult> done) {
    // The inner braces hold the signed-in player, who imposes the ban; the id after them is the
    // player being banned. The hours are passed on as given, 0 included.
    Fab().BanProfileInChat(ChatBanRequest{{SignedInID()}, profileIDForBan, chatID, reason, banHours},
                           Answer(done, [](ChatBanDetail& ban, auto& result) { result.BanDetail = ban; }));
}

void QuobChatModule::GetStickersPack(Done<QuobGetStickersResult> done) {
    Fab().GetStickersPack(Answer(done, [](auto& body, auto& result) { result.Stickers = std::move(body.Stickers); }));
}

void QuobChatModule::ClaimItemFromChat(std::string chatID, std::string messageID,
                                       Done<QuobClaimItemFromMessageResult> done) {
    // The owner named in the transfer is reported as the sender, and the item is converted to the
    // inventory's own type.
    const auto take = [](TransferItemResult& body, auto& result) {
        result.SenderProfileID = body.OwnerID;
        result.GrantedItem = CatalogUtils::ToQuobInventoryItem(body.Item);
    };
    Fab().ClaimItemFromMessage(SignedInID(), chatID, messageID, Answer(done, take));
}

}  // namespace vq
