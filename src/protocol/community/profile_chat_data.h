/*
 * Keeps a player's moderator flag and at most one ban per chat, and tells whether a ban still runs
 * at the server time passed in.
 */
#pragma once

#include "base/fields.h"

namespace vq {

struct ChatBanDetail {
    std::string ChatID;
    Date BannedUntil;
    std::string BannedByModeratorID;
    std::string Reason;
    RECORD(ChatBanDetail, ChatID, BannedUntil, BannedByModeratorID, Reason);
};

/// A player's standing in the chats.
struct ProfileChatData {
    bool IsModerator = false;
    TextMap<ChatBanDetail> BanDictionary;  ///< By chat id.
    RECORD(ProfileChatData, IsModerator, BanDictionary);

    const ChatBanDetail* GetBanDetail(std::string_view chatID) const { return BanDictionary.Find(chatID); }
    // Replaces the chat's earlier ban, even one that ran longer.
    void AddBan(std::string_view chatID, ChatBanDetail banDetail) { BanDictionary[chatID] = std::move(banDetail); }
    bool IsBanned(std::string_view chatID, Date serverTime) const {
        const ChatBanDetail* ban = GetBanDetail(chatID);
        // `BannedUntil` itself is already free; an expired ban stays stored.
        return ban && serverTime < ban->BannedUntil;
    }
};

}  // namespace vq
