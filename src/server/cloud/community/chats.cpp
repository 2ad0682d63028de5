/*
 * Carries chat messages from sending to expiry: checks who may reach a chat, moderates texts,
 * stores messages, and hands over items attached to them. Handlers first pass
 * Chats::RequireReachable, which also tells a private chat from a group one; that access then
 * decides lifetimes and whether dialogs are updated. Send builds a message and gives it to
 * Chats::Post, while Modify, Delete and Claim load a stored one through RequireMessage and write
 * it back through Store. Old messages go both when a chat is read and on a timer.
 */
#include "server/cloud/community/chats.h"

#include "base/profanity.h"
#include "base/text.h"
#include "server/cloud/accounts/display_names.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/economy/inventory.h"
#include "server/cloud/feature.h"
#include "server/cloud/plain_text.h"

namespace vq::server {
namespace {

constexpr std::string_view kChatDataKey = "QuobChatData";
constexpr size_t kProfileIDLength = 16;
constexpr size_t kMaxCustomDataBytes = 1024;

bool IsProfileID(std::string_view text) {
    // std::isxdigit is undefined for negative values other than EOF, so the cast is needed where
    // char is signed and a byte is above 0x7F.
    return text.size() == kProfileIDLength &&
           std::ranges::all_of(text, [](char symbol) { return std::isxdigit(static_cast<unsigned char>(symbol)); });
}

/// The two members of a private chat's id, or none when the id is not one.
std::optional<std::pair<std::string, std::string>> MembersOf(std::string_view chatID) {
    // A private chat's id is its two members' ids joined, 32 characters in all.
    if (chatID.size() != 2 * kProfileIDLength) return std::nullopt;
    std::string first(chatID.substr(0, kProfileIDLength));
    std::string second(chatID.substr(kProfileIDLength));
    // The strict order gives each pair a single id: 0000000000000001 followed by 0000000000000002
    // is a chat, the reverse is not, and neither is a player's id joined to itself.
    if (!IsProfileID(first) || !IsProfileID(second) || !(first < second)) return std::nullopt;
    return std::pair{std::move(first), std::move(second)};
}

size_t LetterCount(std::string_view text) {
    // Counts UTF-8 characters by skipping continuation bytes, which look like 10xxxxxx. An "é" is
    // 0xC3 0xA9: the first byte masks to 0xC0 and counts, the second masks to 0x80 and does not,
    // which makes one letter.
    return std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

bool IsBadWord(const ChatConfigData& config, std::string_view word) {
    const std::string lower = ToLower(word);
    return ContainsProfanity(word) || std::ranges::any_of(config.AdditionalBadWorldList, [&](const std::string& bad) {
               // An empty entry would be found in every word, so it is passed over.
               return !bad.empty() && lower.find(ToLower(bad)) != std::string::npos;
           });
}

/// Stars out each word that is bad, a star for each letter. Returns whether it found any.
bool Censor(const ChatConfigData& config, std::string& text) {
    // With moderation off the text stays as written and nothing counts as found, so no automatic
    // ban can follow either.
    if (!config.AutomaticModeration) return false;
    std::string censored;
    bool found = false;
    size_t start = 0;
    while (start < text.size()) {
        const size_t blank = text.find_first_of(" \t\n", start);
        const size_t end = blank == std::string::npos ? text.size() : blank;
        const std::string_view word = std::string_view(text).substr(start, end - start);
        // Two blanks in a row give an empty word, for which only the blank itself is copied.
        if (!word.empty() && IsBadWord(config, word)) {
            found = true;
            for (size_t letter = 0; letter < LetterCount(word); ++letter) censored += config.GetCensorChar();
        } else {
            censored += word;
        }
        // The blank is copied as it was, so the spacing survives the stars. After the last word
        // there is none, and start becomes size + 1, which ends the loop.
        if (end < text.size()) censored += text[end];
        start = end + 1;
    }
    // A bad word that only shows across the gaps between words stars the whole text.
    if (!found && ContainsProfanity(text)) {
        found = true;
        censored.clear();
        for (const char symbol : text) {
            // Continuation bytes are dropped so that a letter of several bytes becomes one star,
            // not several.
            if ((static_cast<unsigned char>(symbol) & 0xC0) == 0x80) continue;
            censored += symbol == ' ' ? std::string(" ") : std::string(config.GetCensorChar());
        }
    }
    text = std::move(censored);
    return found;
}

/// A text as the title's moderation lets it through, and whether that starred anything.
struct CheckedText {
    std::string text;
    bool censored = false;
};

/// The send's test of a text: plain text of the title's length, and the title's moderation.
CheckedText CheckText(Call& call, std::string_view written) {
    std::string text = RequirePlainText(written, "A message");
    const ChatConfigData& config = call.Get<ChatConfigData>();
    // The limit is in letters, not bytes, and is applied to the text as written, before any stars
    // replace it.
    const size_t letters = LetterCount(text);
    if (letters == 0 || letters > size_t(config.GetMaxCharCount()))
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT,
               fmt::format("A message has 1 to {} letters", config.GetMaxCharCount()));
    const bool censored = Censor(config, text);
    return {std::move(text), censored};
}

/// Bans the author of a starred text, after it, if the title says so.
void AutoBan(Call& call, const std::string& chatID, const CheckedText& checked) {
    const ChatConfigData& config = call.Get<ChatConfigData>();
    // Stickers and items come here with a default CheckedText, whose censored is false, so they
    // never lead to a ban.
    if (!checked.censored || !config.AutoBan) return;
    const int seconds = config.GetAutoBanDuration();
    const std::string reason(config.GetAutoBanReason());
    // The ban covers only the chat the text was written in. This template takes the author's name,
    // a duration in seconds and the reason, unlike the moderator's, which takes two names and
    // hours.
    Chats::Ban(call, call.profile, chatID, call.now + std::chrono::seconds(seconds), reason,
               fmt::format(fmt::runtime(ChatConfigData::SystemBanNotificationTemplate),
                           DisplayNameOf(call, call.profile), seconds, reason));
}

void RequireNotBanned(Call& call, const std::string& chatID) {
    const ProfileChatData standing = Chats::StandingOf(call, call.profile);
    // The end is exclusive: at BannedUntil itself the player may write again, and an expired ban
    // needs no removal to stop counting.
    if (const ChatBanDetail* ban = standing.GetBanDetail(chatID); ban && call.now < ban->BannedUntil)
        Refuse(ErrorCode::CHAT_BAN, fmt::format("You may not write here until {}", FormatDate(ban->BannedUntil)));
}

[[noreturn]] void RefuseRights(std::string message) {
    Refuse(ServiceCode::NotAuthorized, ErrorCode::NOT_ENOUGH_RIGHTS, std::move(message));
}

struct StoredMessage {
    ChatMessage message;
    std::optional<int64_t> itemRow;  ///< The instance that a reader may still claim.
};

StoredMessage RequireMessage(Call& call, std::string_view chatID, std::string_view messageID) {
    // Reach is tested before the lookup, so a player outside the chat cannot learn from the answer
    // whether a message exists.
    Chats::RequireReachable(call, chatID);
    // An id that is not a number becomes 0, which finds nothing because SQLite starts the ids it
    // assigns at 1.
    const auto row = ParseNumber<int64_t>(messageID).value_or(0);
    // Matching the chat as well as the id matters: reach was tested for that chat only, and ids
    // run across all chats.
    auto found = call.db.One<ChatMessage, std::optional<int64_t>>(
        "SELECT message, item FROM chat_messages WHERE id = ? AND chat = ?", row, chatID);
    if (!found) Refuse(ErrorCode::INVALID_INPUT, "There is no such message");
    auto& [message, item] = *found;
    // Post inserts the message before its id is known, so the stored JSON may lack it and the
    // row's id is put in here.
    message.MessageID = std::to_string(row);
    message.ChatID = std::string(chatID);
    return {std::move(message), item};
}

// Both columns are overwritten, so the caller must pass the item row again to keep it claimable;
// passing none ends the claim for good.
void Store(Call& call, const ChatMessage& message, std::optional<int64_t> itemRow) {
    call.db.Execute("UPDATE chat_messages SET message = ?, item = ? WHERE id = ?", message, itemRow,
                    ParseNumber<int64_t>(message.MessageID).value_or(0));
}

/// How long messages of that kind last, and how many of the newest are spared.
std::pair<int, int> Lifetime(const ChatConfigData& config, ChatAccess access) {
    return {access == ChatAccess::PRIVATE ? config.GetPrivateTTL() : config.GetGeneralTTL(),
            config.GetDontRemoveCount(access)};
}

/// Deletes what has outlived its time, sparing the newest. Returns whether anything was left to delete.
bool Clean(Call& call, const std::string& chatID, ChatAccess access) {
    const auto [ttl, spared] = Lifetime(call.Get<ChatConfigData>(), access);
    // A negative lifetime means that messages are kept forever.
    if (ttl < 0) return false;
    const Date expired = call.now - std::chrono::seconds(ttl);
    // Ids grow with time, so the lowest id stands for the oldest message. If that one is still
    // fresh, the remaining queries are skipped.
    const auto oldest =
        call.db.One<Date>("SELECT created FROM chat_messages WHERE chat = ? ORDER BY id LIMIT 1", chatID);
    if (!oldest || *oldest >= expired) return false;
    // Finds the oldest of the spared messages; only ids below it may go. With ids 1 to 5 and 3
    // spared, the offset is 2, the row is 3, and 1 and 2 may be deleted. With fewer messages than
    // are spared there is no such row and nothing goes. A spared count of 0 acts as 1 here, so the
    // newest message stays.
    const auto newestSpared =
        call.db.One<int64_t>("SELECT id FROM chat_messages WHERE chat = ? ORDER BY id DESC LIMIT 1 OFFSET ?", chatID,
                             std::max(spared, 1) - 1);
    if (!newestSpared) return false;
    if (!call.db.Any("SELECT 1 FROM chat_messages WHERE chat = ? AND id < ? AND created < ?", chatID, *newestSpared,
                     expired))
        return false;
    // Reached only once a row is known to go, so reading a chat with nothing to delete does not
    // ask for the writer.
    call.RequireWriter();
    call.db.Execute("DELETE FROM chat_messages WHERE chat = ? AND id < ? AND created < ?", chatID, *newestSpared,
                    expired);
    return true;
}

/// "QuobChatCleanTimer": what has outlived its time goes from every chat now and then, whether it is read or not.
class CleanTimer {
public:
    static constexpr std::chrono::minutes kEvery{5};

    // As next_ starts at 0, the first check after the start is already due.
    bool Due(Date now) const { return now.time_since_epoch().count() >= next_; }

    void Run(Date now, const Features::Transact& transact) const {
        // Set before the work, so a run that fails is tried again after five minutes and not at
        // the very next check.
        next_ = (now + kEvery).time_since_epoch().count();
        transact([](Call& call) {
            // There is no caller whose reach could tell the kind of chat, so the form of the id
            // does: two joined profile ids mean private, all else is a group.
            for (const std::string& chat : call.db.All<std::string>("SELECT DISTINCT chat FROM chat_messages"))
                Clean(call, chat, MembersOf(chat) ? ChatAccess::PRIVATE : ChatAccess::GROUP);
        });
    }

private:
    // Mutable because Run is const, and atomic so that Due may be asked while another thread runs
    // the timer.
    mutable std::atomic<Date::rep> next_ = 0;
};

FunctionChatMessagesResult GetMessages(Call& call, const GetChatMessagesRequest& request) {
    const ChatAccess access = Chats::RequireReachable(call, request.ChatID);
    // A count of 0 or less gives one message, and a very large one is cut to the history's length.
    const int count = std::clamp(request.Count, 1, ChatConfigData::MAX_HISTORY_LENGTH);
    Clean(call, request.ChatID, access);
    const auto [ttl, spared] = Lifetime(call.Get<ChatConfigData>(), access);
    const std::optional<Date> expired = ttl < 0 ? std::nullopt : std::optional(call.now - std::chrono::seconds(ttl));

    FunctionChatMessagesResult result;
    int newer = 0;
    for (auto& [id, created, message] : call.db.All<int64_t, Date, ChatMessage>(
             "SELECT id, created, message FROM chat_messages WHERE chat = ? ORDER BY id DESC LIMIT ?", request.ChatID,
             count)) {
        // Clean can leave an expired message in place, so the lifetime is applied again. With 2
        // spared and three expired messages, the newest two are returned and the third ends the
        // loop. With 0 spared, the one row that Clean keeps is hidden here.
        if (expired && newer >= spared && created < *expired) break;
        ++newer;
        message.MessageID = std::to_string(id);
        message.ChatID = request.ChatID;
        result.Messages.push_back(std::move(message));
    }
    // The query runs newest first so that its limit takes the latest messages; the answer lists
    // them oldest first.
    std::ranges::reverse(result.Messages);
    return result;
}

FunctionSendChatMessageResult Send(Call& call, const FunctionSendChatMessageRequest& request) {
    if (!request.SenderProfileID.empty() && request.SenderProfileID != call.profile)
        RefuseRights("You may only write as yourself");
    if (request.Target == ChatTarget::SYSTEM) Refuse(ErrorCode::INVALID_INPUT, "Only the server writes notices");
    // The sender may be left empty in the request, so validity is judged on a copy that has the
    // caller filled in.
    FunctionSendChatMessageRequest named = request;
    named.SenderProfileID = call.profile;
    if (!named.IsValidInput()) Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "The message is empty");
    RequireAtMost(kMaxCustomDataBytes, request.CustomData, "The custom data");

    const ChatAccess access = Chats::RequireReachable(call, request.ChatID);
    // The other player named in the request must be the chat's second member, or the request
    // contradicts itself.
    if (access == ChatAccess::PRIVATE && PrivateChatID(call.profile, request.InterlocutorProfileID) != request.ChatID)
        Refuse(ErrorCode::INVALID_INPUT, "That is not your chat with that player");
    RequireNotBanned(call, request.ChatID);

    ChatMessage message{.ChatID = request.ChatID,
                        .ContentType = request.ContentType,
                        .Target = ChatTarget::DEFAULT,
                        .Visibility = access,
                        .State = MessageState::ORIGIN,
                        .Sender = Chats::MemberOf(call, call.profile),
                        .CreationDateUTC = call.now,
                        .CustomData = request.CustomData};
    if (!request.ReceiverProfileID.empty()) {
        if (!ProfileExists(call, request.ReceiverProfileID))
            Refuse(ErrorCode::INVALID_INPUT, "There is no such player");
        message.TaggedProfile = Chats::MemberOf(call, request.ReceiverProfileID);
    }

    // Stays empty for texts and stickers, which leaves Claim nothing to give.
    std::optional<int64_t> itemRow;
    CheckedText checked;
    switch (request.ContentType) {
        case MessageContent::MESSAGE:
            checked = CheckText(call, request.MessageBody);
            message.ContentRawData = checked.text;
            break;
        case MessageContent::STICKER:
            if (!call.Get<ChatConfigData>().StickerExist(request.StickerID))
                Refuse(ErrorCode::STICKER_NOT_FOUND, "There is no such sticker");
            message.ContentRawData = ToJson(ChatSticker{request.StickerID}).Text();
            break;
        case MessageContent::ITEM: {
            // The item is not moved by sending. The message holds a copy of it for display and its
            // row for the claim, while the instance itself stays in the sender's inventory until
            // someone claims it.
            const ItemInstance instance = Inventory(call, call.profile).RequireUsable(request.ItemInstanceID);
            if (instance.Flag(ItemDataKeys::InventoryEquippedKey))
                Refuse(ErrorCode::ITEM_NOT_AVAILABLE, "Take the item off before you give it away");
            message.ContentRawData = ToJson(instance).Text();
            itemRow = ParseNumber<int64_t>(instance.ItemInstanceId);
            break;
        }
        default: Refuse(ErrorCode::INVALID_INPUT, "There is no such kind of message");
    }
    FunctionSendChatMessageResult result{Chats::Post(call, std::move(message), itemRow)};
    // Comes after Post, so the starred message is stored first and the ban's notice follows it.
    // The ban stops the author's next message, not this one.
    AutoBan(call, request.ChatID, checked);
    return result;
}

FunctionModifyChatMessageResult Modify(Call& call, const FunctionModifyChatMessageRequest& request) {
    StoredMessage stored = RequireMessage(call, request.ChatID, request.MessageID);
    ChatMessage& message = stored.message;
    // The target is tested as well as the sender, which keeps the server's notices out of reach. A
    // deleted message cannot be brought back by editing it.
    if (message.Target != ChatTarget::DEFAULT || message.Sender.ProfileID != call.profile ||
        message.ContentType != MessageContent::MESSAGE || message.State == MessageState::DELETED)
        RefuseRights("You may only change your own text");
    RequireNotBanned(call, request.ChatID);
    // An edit goes through the same length test and moderation as a new message, so it can be
    // starred and can lead to a ban too.
    const CheckedText checked = CheckText(call, request.TextToEdit);
    message.ContentRawData = checked.text;
    message.State = MessageState::MODIFIED;
    Store(call, message, stored.itemRow);
    AutoBan(call, request.ChatID, checked);
    return {std::move(message)};
}

FunctionModifyChatMessageResult Delete(Call& call, const FunctionChatMessageRequest& request) {
    StoredMessage stored = RequireMessage(call, request.ChatID, request.MessageID);
    ChatMessage& message = stored.message;
    // A notice belongs to nobody, so only a moderator may delete one.
    const bool own = message.Target == ChatTarget::DEFAULT && message.Sender.ProfileID == call.profile;
    if (!own && !Chats::StandingOf(call, call.profile).IsModerator)
        RefuseRights("Only a moderator may delete another's message");
    // The row stays, marked and emptied, so readers can still be shown that a message was there.
    message.State = MessageState::DELETED;
    message.ContentRawData.clear();
    // Dropping the item row also withdraws an item that nobody has claimed yet.
    Store(call, message, std::nullopt);
    return {std::move(message)};
}

TransferItemResult Claim(Call& call, const FunctionChatMessageRequest& request) {
    const StoredMessage stored = RequireMessage(call, request.ChatID, request.MessageID);
    const ChatMessage& message = stored.message;
    const std::string& sender = message.Sender.ProfileID;
    const auto refuse = [] { Refuse(ErrorCode::ITEM_NOT_AVAILABLE, "That item is not to be had"); };
    // The sender cannot claim their own item, and an empty item row means it was claimed or
    // withdrawn before.
    if (message.ContentType != MessageContent::ITEM || message.State == MessageState::DELETED || !stored.itemRow ||
        message.Target != ChatTarget::DEFAULT || sender == call.profile)
        refuse();
    Inventory giver(call, sender);
    // The item is looked up afresh, since the sender kept it after sending and may have put it on,
    // offered it in a trade or lost it. The copy in the message says nothing about that.
    const std::optional<ItemInstance> instance = giver.Find(std::to_string(*stored.itemRow));
    if (!instance || instance->Flag(ItemDataKeys::InventoryEquippedKey) ||
        instance->Flag(ItemDataKeys::InventoryTradeKey))
        refuse();
    TransferItemResult result{giver.GiveTo(*instance, call.profile), sender, call.profile};
    // Clears the item row, so a second claim of the same message is refused above.
    Store(call, message, std::nullopt);
    return result;
}

FunctionGetStickersPackResult GetStickers(Call& call) {
    return {call.Get<ChatConfigData>().Stiсkers};
}

// Tries the template with dummy arguments of the kinds that BanInChat passes, so that a bad
// placeholder fails when the chats are added and not at a moderator's first ban. fmt's
// format_error is a std::runtime_error, which is what the catch relies on.
void CheckConfig(const ChatConfigData& config) {
    try {
        (void)fmt::format(fmt::runtime(config.GetBanNotificationTemplate()), "", "", 0, "");
    } catch (const std::runtime_error& error) {
        throw InputError("{}'s BanNotificationTemplate: {}", kChatDataKey, error.what());
    }
}

}  // namespace

namespace Chats {

ChatMember MemberOf(Call& call, std::string_view profile) {
    const auto found = call.db.One<std::string, std::string, std::string>(
        "SELECT display_name, avatar_url, avatar_id FROM profiles WHERE id = ?", profile);
    // A profile that is not found still gives a member, with its id and no name or avatar, so
    // callers need no failure case.
    if (!found) return {std::string(profile)};
    const auto& [name, url, avatar] = *found;
    return {std::string(profile), name, {url, avatar}};
}

ChatAccess RequireReachable(Call& call, std::string_view chatID) {
    if (chatID == ChatIDs::Global || chatID == ChatIDs::DefaultServer || chatID == ChatIDs::DefaultRegion)
        return ChatAccess::GROUP;
    // Three answers are told apart: no value means that the id is not a clan's chat and the search
    // goes on, false refuses the caller, and true lets them in.
    if (const std::optional<bool> member = call.Get<ClanChats>().reaches(call, chatID)) {
        if (!*member) RefuseRights("That chat is its clan's");
        return ChatAccess::GROUP;
    }
    const auto members = MembersOf(chatID);
    if (!members) Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "There is no such chat");
    if (call.profile != members->first && call.profile != members->second) RefuseRights("That chat is not yours");
    const std::string& other = call.profile == members->first ? members->second : members->first;
    // An id can be well formed and contain the caller yet name a player who does not exist, so the
    // other half is checked too.
    if (!ProfileExists(call, other)) Refuse(ErrorCode::INVALID_INPUT, "There is no such player");
    return ChatAccess::PRIVATE;
}

ChatMessage Post(Call& call, ChatMessage message, std::optional<int64_t> itemRow) {
    // A notice has no sender, and NULL satisfies the foreign key where an empty id would not.
    const std::optional<std::string> sender =
        message.Target == ChatTarget::DEFAULT ? std::optional(message.Sender.ProfileID) : std::nullopt;
    const int64_t id = *call.db.One<int64_t>(
        "INSERT INTO chat_messages (chat, sender, item, created, message) VALUES (?, ?, ?, ?, ?) RETURNING id",
        message.ChatID, sender, itemRow, call.now, message);
    // Set before the dialogs are written, so the copy kept there as the last message carries its
    // id.
    message.MessageID = std::to_string(id);
    if (message.Visibility == ChatAccess::PRIVATE && sender) {
        // Used without a test, so a message marked PRIVATE must have an id that MembersOf can
        // split. Send and PostNotice both keep to that.
        const auto members = MembersOf(message.ChatID);
        const std::string& other = *sender == members->first ? members->second : members->first;
        // Writes both sides at once, with an added badge of 0 for the sender and 1 for the other.
        // If A writes to B twice, B's badge goes to 1 and then 2 while A's stays 0. If B then
        // answers, A's becomes 1 and B's stays 2, since answering adds 0 and does not mark
        // anything as read.
        call.db.Execute(
            "INSERT INTO chat_dialogs (owner, interlocutor, badge, updated, last) VALUES (?1, ?2, 0, ?3, ?4), "
            "(?2, ?1, 1, ?3, ?4) ON CONFLICT DO UPDATE SET badge = badge + excluded.badge, updated = excluded.updated, "
            "last = excluded.last",
            *sender, other, call.now, message);
    }
    return message;
}

ChatMessage PostNotice(Call& call, std::string_view chatID, std::string text) {
    // Reach is not tested, as the server is the one writing; the id alone tells the kind of chat.
    // A notice in a private chat leaves dialogs and badges as they are, because it has no sender.
    const ChatAccess access = MembersOf(chatID) ? ChatAccess::PRIVATE : ChatAccess::GROUP;
    return Post(call, {.ChatID = std::string(chatID),
                       .ContentType = MessageContent::MESSAGE,
                       .Target = ChatTarget::SYSTEM,
                       .Visibility = access,
                       .CreationDateUTC = call.now,
                       .ContentRawData = std::move(text)});
}

void Erase(Call& call, std::string_view chatID) {
    call.db.Execute("DELETE FROM chat_messages WHERE chat = ?", chatID);
}

}  // namespace Chats

void AddChats(Features& features) {
    features.Emplace<Chats::ClanChats>();
    // The timer's two functions keep this reference, so the cleaner must live as long as they can
    // be called.
    const CleanTimer& cleaner = features.Emplace<CleanTimer>();
    features.AddTimer({[&cleaner](Date now) { return cleaner.Due(now); },
                       [&cleaner](Date now, const Features::Transact& transact) { cleaner.Run(now, transact); }});
    // The index on chat and id serves the queries that walk one chat by id, from either end.
    // Deleting a profile takes its messages along, but not the notices, whose sender is NULL.
    features.Migrate("chat_messages", {R"(
        CREATE TABLE chat_messages (
            id INTEGER PRIMARY KEY,
            chat TEXT NOT NULL,
            sender TEXT REFERENCES profiles ON DELETE CASCADE,
            item INTEGER,
            created INTEGER NOT NULL,
            message TEXT NOT NULL
        );
        CREATE INDEX chat_messages_by_chat ON chat_messages (chat, id))"});
    CheckConfig(features.Load<ChatConfigData>(kChatDataKey));
    // A read that may have to write: GetMessages cleans the chat first, and Clean asks for the
    // writer when something has expired.
    features.ReadUnlessWriting(ServerFunctions::GetMessagesFromChatMethod, Right::Owner, GetMessages);
    features.Read(ServerFunctions::GetChatStickersPackMethod, Right::Player, GetStickers);
    features.Write(ServerFunctions::SendMessageToChatMethod, Right::Owner, Send);
    features.Write(ServerFunctions::ModifyChatMessageMethod, Right::Owner, Modify);
    features.Write(ServerFunctions::DeleteChatMessageMethod, Right::Owner, Delete);
    features.Write(ServerFunctions::ClaimItemFormMessageMethod, Right::Owner, Claim);
}

}  // namespace vq::server
