/*
 * Holds the chat feature's records, its configurable rules and the server calls that carry them. A
 * send request puts its content in the field that fits its `ContentType`, and `IsValidInput` tests
 * that pairing; a `ChatMessage` then has one string for the content, to be read according to the
 * same kind. `ChatConfigData` keeps the settings raw, with zero, empty or unset standing for a
 * default, so the effective values come from its getters and not from its fields. The calls at the
 * end tie a request type and a result type to a name, and several of them share a type.
 */
#pragma once

#include "protocol/accounts/profile_entity.h"
#include "protocol/community/profile_chat_data.h"
#include "protocol/economy/item_instance.h"
#include "protocol/requests.h"
#include "protocol/server_call.h"

namespace vq {

enum class ChatTitle { GLOBAL, SERVER, REGIONAL };
// `GROUP` is zero, so a value-initialised `ChatAccess` means a group chat; a private one has to be
// set explicitly.
enum class ChatAccess { GROUP, PRIVATE };
enum class MessageContent { MESSAGE, STICKER, ITEM };
enum class ChatTarget {
    DEFAULT,  ///< Written by a player.
    SYSTEM,   ///< Written by the server.
};
// `ORIGIN` has to stay first: `ChatMessage::State` is value-initialised, so a new message starts
// in whichever state is zero.
enum class MessageState { ORIGIN, MODIFIED, DELETED };
/// Whether something lasts for ever or for a number of seconds.
enum class QuobTTL { NEVER_EXPIRED, CUSTOM_VALUE };

/// The ids of the chats that every player shares.
namespace ChatIDs {
inline constexpr std::string_view Global = "QuobGlobalChat";
inline constexpr std::string_view DefaultServer = "QuobDefaultServer";
inline constexpr std::string_view DefaultRegion = "en";
}  // namespace ChatIDs

// Held by value in messages and dialogs, so each carries its own copy of the name and avatar, and
// changing one copy leaves the others as they were.
struct ChatMember {
    std::string ProfileID;
    std::string DisplayName;
    AvatarInfo Avatar;
    RECORD(ChatMember, ProfileID, DisplayName, Avatar);
};

struct ChatSticker {
    std::string ID;
    RECORD(ChatSticker, ID);
    // Compares `ID`, the sole field. `RemoveSticker` relies on it, so a field added here would
    // also have to match before a sticker is removed.
    bool operator==(const ChatSticker&) const = default;
};

struct ChatMessage {
    std::string MessageID;
    std::string ChatID;
    MessageContent ContentType{};
    ChatTarget Target{};
    ChatAccess Visibility{};
    MessageState State{};
    ChatMember Sender;
    // Unset when nobody is tagged, which differs from a member whose fields are blank.
    std::optional<ChatMember> TaggedProfile;
    Date CreationDateUTC;
    /// A text and a notice are themselves; a sticker is a `ChatSticker` and an item an `ItemInstance`, as JSON.
    std::string ContentRawData;
    std::string CustomData;
    RECORD(ChatMessage, MessageID, ChatID, ContentType, Target, Visibility, State, Sender, TaggedProfile,
           CreationDateUTC, ContentRawData, CustomData);

    // Returns the raw content whatever `ContentType` is, so for a sticker or an item the caller
    // gets JSON and not readable text. The reference lasts only as long as the message.
    const std::string& GetMessageBody() const { return ContentRawData; }
};

/// One private conversation of a player.
struct ChatDialogEntry {
    ChatMember InterlocutorProfile;
    ChatMessage LastMessage;
    int BadgeCount = 0;  ///< Messages of this dialog that the player has not read.
    RECORD(ChatDialogEntry, InterlocutorProfile, LastMessage, BadgeCount);
};

/// The title's rules for the chats, under "QuobChatData".
struct ChatConfigData {
    static constexpr int MAX_HISTORY_LENGTH = 1000;
    static constexpr int MaxMessageLength = 3000;
    static constexpr int DefaultMessageLength = 256;
    static constexpr int DefaultMessageTTL = 864000;
    static constexpr int DefaultAutoBanSeconds = 1800;
    static constexpr int DefaultDontRemoveCount = 100;
    static constexpr std::string_view DefaultCensorChar = "*";
    // Here {1} is the user and {2} a length in hours. `SystemBanNotificationTemplate` numbers its
    // places differently, with the length in {1} and in seconds, so the two cannot be filled with
    // the same arguments.
    static constexpr std::string_view DefaultBanNotificationTemplate =
        "Moderator {0} banned user {1} for {2} hours due to - {3}";
    static constexpr std::string_view DefaultAutoBanReason = "Obscene language in the chat";
    static constexpr std::string_view SystemBanNotificationTemplate =
        "Profile {0} was banned for {1} seconds from chat for {2}";

    int MaxCharCountPerMessage = 0;
    std::vector<ChatSticker> Stiсkers;  ///< The pack. Its fourth letter is a Cyrillic es, as the key is spelt.
    // The mode decides whether the seconds beside it count: under `NEVER_EXPIRED` a number left in
    // `GeneralChatSecondsTTL` is ignored.
    QuobTTL GeneralChatTTL{};
    std::optional<int> GeneralChatSecondsTTL;
    std::optional<int> GeneralChatDontRemoveCount;
    QuobTTL PrivateChatTTL{};
    std::optional<int> PrivateChatSecondsTTL;
    std::optional<int> PrivateChatDontRemoveCount;
    bool AutomaticModeration = false;                 ///< Stars out bad words.
    std::vector<std::string> AdditionalBadWorldList;  ///< Bad words beyond the built-in test.
    std::string CensorChar;
    bool AutoBan = false;  ///< Bans the author of a starred message.
    int AutoBanSeconds = 0;
    std::string AutoBanReason;
    bool BanNotification = false;  ///< Posts a notice into the chat when a player is banned.
    std::string BanNotificationTemplate;
    RECORD(ChatConfigData, MaxCharCountPerMessage, Stiсkers, GeneralChatTTL, GeneralChatSecondsTTL,
           GeneralChatDontRemoveCount, PrivateChatTTL, PrivateChatSecondsTTL, PrivateChatDontRemoveCount,
           AutomaticModeration, AdditionalBadWorldList, CensorChar, AutoBan, AutoBanSeconds, AutoBanReason,
           BanNotification, BanNotificationTemplate);

    /// In seconds; -1 for never.
    int GetGeneralTTL() const { return Seconds(GeneralChatTTL, GeneralChatSecondsTTL); }
    int GetPrivateTTL() const { return Seconds(PrivateChatTTL, PrivateChatSecondsTTL); }
    // Only an unset count falls back to 100. A stored 0 is kept as 0, unlike the message length
    // and ban duration below, where 0 means the default. Any access other than `PRIVATE` uses the
    // general count.
    int GetDontRemoveCount(ChatAccess access) const {
        const std::optional<int>& count =
            access == ChatAccess::PRIVATE ? PrivateChatDontRemoveCount : GeneralChatDontRemoveCount;
        return count.value_or(DefaultDontRemoveCount);
    }
    // Gives a value from 1 to 3000: a setting of 0 or -5 gives 256, 500 stays 500, and 5000 is cut
    // to 3000.
    int GetMaxCharCount() const {
        return MaxCharCountPerMessage <= 0 ? DefaultMessageLength : std::min(MaxCharCountPerMessage, MaxMessageLength);
    }
    // The view points either at the constant or into `CensorChar`, so it must not outlive this
    // object or a change to that string. The same holds for the other getters here that return a
    // view.
    std::string_view GetCensorChar() const { return CensorChar.empty() ? DefaultCensorChar : CensorChar; }
    // Zero and negative settings both give 1800 seconds, so a ban length of zero cannot be
    // configured; `AutoBan` is the switch that turns bans off.
    int GetAutoBanDuration() const { return AutoBanSeconds > 0 ? AutoBanSeconds : DefaultAutoBanSeconds; }
    std::string_view GetAutoBanReason() const { return AutoBanReason.empty() ? DefaultAutoBanReason : AutoBanReason; }
    // Falls back to the moderator's wording, with its four places, so a custom template has to
    // follow that numbering and not the system notice's.
    std::string_view GetBanNotificationTemplate() const {
        return BanNotificationTemplate.empty() ? DefaultBanNotificationTemplate : BanNotificationTemplate;
    }
    // Hands out the list itself, so a word pushed through this reference skips the duplicate check
    // in `AddBadWord`.
    std::vector<std::string>& GetBadWordList() { return AdditionalBadWorldList; }
    /// Once: a word already listed is not added again.
    void AddBadWord(std::string word) {
        // The match is exact, so the same word in another letter case counts as a new entry.
        if (std::ranges::find(AdditionalBadWorldList, word) == AdditionalBadWorldList.end())
            AdditionalBadWorldList.push_back(std::move(word));
    }
    void RemoveBadWord(std::string_view word) { std::erase(AdditionalBadWorldList, word); }
    // Makes no check for a duplicate id; a caller that wants unique stickers asks `StickerExist`
    // first.
    void AddSticker(ChatSticker sticker) { Stiсkers.push_back(std::move(sticker)); }
    // Erases every sticker with this id, so one call also clears duplicates. An unknown id changes
    // nothing.
    void RemoveSticker(const ChatSticker& sticker) { std::erase(Stiсkers, sticker); }
    bool StickerExist(std::string_view id) const {
        return std::ranges::any_of(Stiсkers, [&](const ChatSticker& sticker) { return sticker.ID == id; });
    }

private:
    // The one place where mode and seconds are combined. `CUSTOM_VALUE` with 60 gives 60, while
    // `CUSTOM_VALUE` with no seconds set gives -1, the same as `NEVER_EXPIRED`. A caller must test
    // for -1 before using the result as a duration.
    static int Seconds(QuobTTL mode, const std::optional<int>& seconds) {
        return mode == QuobTTL::CUSTOM_VALUE && seconds ? *seconds : -1;
    }
};

// `ContentType` selects which of `MessageBody`, `ItemInstanceID` and `StickerID` matters; the
// other two may stay empty.
struct FunctionSendChatMessageRequest : FunctionBaseRequest {
    std::string ChatID;
    std::string SenderProfileID;
    std::string ReceiverProfileID;      ///< Whom the message tags; may be empty.
    std::string InterlocutorProfileID;  ///< The other member of a private chat.
    MessageContent ContentType{};
    ChatTarget Target{};
    ChatAccess Visibility{};
    std::string CustomData;
    std::string MessageBody;
    std::string ItemInstanceID;
    std::string StickerID;
    RECORD(FunctionSendChatMessageRequest, ChatID, SenderProfileID, ReceiverProfileID, InterlocutorProfileID,
           ContentType, Target, Visibility, CustomData, MessageBody, ItemInstanceID, StickerID);

    /// Whether it names a chat, a sender for a player's message, and the content of its kind.
    bool IsValidInput() const {
        // A `SYSTEM` message passes without a sender, but no message passes without a chat.
        if (ChatID.empty() || (Target == ChatTarget::DEFAULT && SenderProfileID.empty())) return false;
        // Only the field of the chosen kind is tested: an `ITEM` with a `MessageBody` but no
        // `ItemInstanceID` is refused. The length of the text and whether the sticker exists are
        // not looked at here, since those need `ChatConfigData`.
        switch (ContentType) {
            case MessageContent::MESSAGE: return !MessageBody.empty();
            case MessageContent::ITEM: return !ItemInstanceID.empty();
            case MessageContent::STICKER: return !StickerID.empty();
        }
        return true;
    }
};

struct GetChatMessagesRequest : FunctionBaseRequest {
    std::string ChatID;
    int Count = 0;
    RECORD(GetChatMessagesRequest, ChatID, Count);
};

struct FunctionModifyChatMessageRequest : FunctionBaseRequest {
    std::string MessageID;
    std::string ChatID;
    std::string TextToEdit;
    RECORD(FunctionModifyChatMessageRequest, MessageID, ChatID, TextToEdit);
};

// Points at one message within one chat. Deleting a message and claiming the item in it both use
// this shape.
struct FunctionChatMessageRequest : FunctionBaseRequest {
    std::string ChatID;
    std::string MessageID;
    RECORD(FunctionChatMessageRequest, ChatID, MessageID);
};

struct ChatBanRequest : FunctionBaseRequest {
    std::string ProfileIDForBan;
    std::string ChatID;
    std::string Reason;
    // In hours, whereas `ChatConfigData::AutoBanSeconds` is in seconds; half an hour, the
    // automatic default of 1800, has no whole value here.
    int BanHours = 0;
    RECORD(ChatBanRequest, ProfileIDForBan, ChatID, Reason, BanHours);
};

struct FunctionGetDialogListResult {
    std::vector<ChatDialogEntry> DialogList;
    RECORD(FunctionGetDialogListResult, DialogList);
};

struct FunctionChatMessagesResult {
    std::vector<ChatMessage> Messages;
    RECORD(FunctionChatMessagesResult, Messages);
};

struct FunctionSendChatMessageResult {
    ChatMessage Message;
    RECORD(FunctionSendChatMessageResult, Message);
};

// Answers both an edit and a deletion, so a caller can tell them apart by the message's `State`.
struct FunctionModifyChatMessageResult {
    ChatMessage ModifiedMessage;
    RECORD(FunctionModifyChatMessageResult, ModifiedMessage);
};

struct FunctionGetStickersPackResult {
    std::vector<ChatSticker> Stickers;
    RECORD(FunctionGetStickersPackResult, Stickers);
};

/// An instance that changed hands.
struct TransferItemResult {
    ItemInstance Item;
    std::string OwnerID;  ///< Whose it was.
    std::string ReceiverID;
    RECORD(TransferItemResult, Item, OwnerID, ReceiverID);
};

/// Names a player by id or display name.
struct FunctionModifyModeratorRequest : FunctionBaseRequest {
    std::string Nickname;
    RECORD(FunctionModifyModeratorRequest, Nickname);
};

struct FunctionModeratorListResult {
    std::vector<ProfileEntity> Moderators;
    RECORD(FunctionModeratorListResult, Moderators);
};

/// The id of the private chat of two profiles: both ids, in ordinal order, joined.
inline std::string PrivateChatID(std::string_view first, std::string_view second) {
    // Ordering first makes the id the same from either side: ("b", "a") and ("a", "b") both give
    // "ab". Without it, each member would address a different chat. The swap touches only the
    // local views, not the caller's strings.
    if (second < first) std::swap(first, second);
    return std::string(first) + std::string(second);
}

}  // namespace vq

namespace vq::ServerFunctions {
inline constexpr ServerCall<FunctionBaseRequest, FunctionModeratorListResult> GetModeratorsListMethod{
    "GetModeratorsList"};
// Adding and removing both answer with a moderator list, the same result type as the plain read.
inline constexpr ServerCall<FunctionModifyModeratorRequest, FunctionModeratorListResult> AddToModeratorListMethod{
    "AddToModeratorList"};
inline constexpr ServerCall<FunctionModifyModeratorRequest, FunctionModeratorListResult> RemoveFromModeratorListMethod{
    "RemoveFromModeratorList"};
inline constexpr ServerCall<FunctionIDRequest, ChatDialogEntry> ClearDialogBadgeMethod{"ClearDialogBadge"};
inline constexpr ServerCall<GetChatMessagesRequest, FunctionChatMessagesResult> GetMessagesFromChatMethod{
    "GetMessagesFromChat"};
inline constexpr ServerCall<FunctionSendChatMessageRequest, FunctionSendChatMessageResult> SendMessageToChatMethod{
    "SendMessageToChat"};
inline constexpr ServerCall<FunctionModifyChatMessageRequest, FunctionModifyChatMessageResult> ModifyChatMessageMethod{
    "ModifyChatMessage"};
inline constexpr ServerCall<FunctionChatMessageRequest, FunctionModifyChatMessageResult> DeleteChatMessageMethod{
    "DeleteChatMessage"};
inline constexpr ServerCall<ChatBanRequest, ChatBanDetail> BanProfileInChatMethod{"BanProfileInChat"};
inline constexpr ServerCall<FunctionBaseRequest, FunctionGetStickersPackResult> GetChatStickersPackMethod{
    "GetChatStickersPack"};
inline constexpr ServerCall<FunctionChatMessageRequest, TransferItemResult> ClaimItemFormMessageMethod{
    "ClaimItemFormMessage"};
inline constexpr ServerCall<FunctionBaseRequest, FunctionGetDialogListResult> GetDialogListMethod{"GetDialogList"};
// The name string differs from the constant's name, so search for both when tracing this call.
inline constexpr ServerCall<FunctionBaseRequest, FunctionBadgeResult> GetDialogBadgeMethod{"GetDialogDialogBadge"};
}  // namespace vq::ServerFunctions
