#pragma once

#include "protocol/community/chat.h"
#include "server/cloud/call.h"

namespace vq::server {

/// What the chats' rules share.
namespace Chats {

/// The name and avatar of a player as a chat shows them.
ChatMember MemberOf(Call& call, std::string_view profile);

/// The player's moderator mark and bans, kept in their server-owned data.
ProfileChatData StandingOf(Call& call, std::string_view profile);
void SaveStanding(Call& call, std::string_view profile, const ProfileChatData& standing);

/// Refuses a chat that is not one or that the caller may not read or write, and says which kind it is.
ChatAccess RequireReachable(Call& call, std::string_view chatID);

/// Stores a message, and for a private one brings both dialogs up to date. Returns it with its id.
ChatMessage Post(Call& call, ChatMessage message, std::optional<int64_t> itemRow = std::nullopt);
/// A notice of the server's own.
ChatMessage PostNotice(Call& call, std::string_view chatID, std::string text);
/// Deletes every message of the chat, for a group that is gone.
void Erase(Call& call, std::string_view chatID);

/// How the chats learn whether a chat is a clan's, and if so whether `Call::profile` is in it. The clans provide it.
struct ClanChats {
    std::optional<bool> (*reaches)(Call&, std::string_view chatID) = [](Call&, std::string_view) {
        return std::optional<bool>();
    };
};

/// Bans `profile` from the chat until `until`, and posts the notice if the title wants one.
ChatBanDetail Ban(Call& call, const std::string& profile, const std::string& chatID, Date until, std::string reason,
                  std::string notice);

}  // namespace Chats

/// For the host: names a player, by id or display name, a moderator of every chat, or no longer.
void SetChatModerator(Call& call, std::string_view idOrName, bool isModerator);

}  // namespace vq::server
