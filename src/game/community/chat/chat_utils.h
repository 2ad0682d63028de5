#pragma once

#include "engine/math/color.h"
#include "protocol/community/chat.h"

namespace vq {

/// The markup of the chat's rows. What players wrote, names included, goes in escaped, so it shows as typed.
namespace ChatUtils {

inline constexpr std::string_view SystemName = "System";
inline constexpr std::string_view DeletedText = "This message has been deleted";

/// "[<b>name</b>]".
std::string MarkNickName(std::string_view name);
std::string MarkAsItalic(std::string_view markup);
/// "[<b>HH:mm:ss</b>]" in local time.
std::string MarkDate(Date date);
std::string AddColorTag(Color color, std::string_view markup);
std::string MarkAsMine(std::string_view markup);

/// None for a message of another kind, or whose content does not parse.
std::optional<ChatSticker> GetSticker(const ChatMessage& message);
std::optional<ItemInstance> GetItem(const ChatMessage& message);

}  // namespace ChatUtils

/// Each player's colour of the chat's table, kept for the life of the process.
namespace ChatColorFactory {

Color GetProfileColor(const std::string& profileID);
Color GetTagColor();

}  // namespace ChatColorFactory

}  // namespace vq
