/*
 * Builds the markup for chat rows, reads stickers and items out of message content, and hands out
 * name colours. MarkNickName escapes the name it is given, while the other wrappers insert their
 * argument as it stands, so callers must escape players' text first. The colours come from one
 * shuffled copy of the configured table, shared by all chats.
 */
#include "game/community/chat/chat_utils.h"

#include <fmt/chrono.h>

#include <random>
#include <unordered_map>

#include "engine/device/device.h"
#include "engine/ui/markup.h"
#include "game/community/chat/chat_local_config.h"

namespace vq {
namespace {

std::string Hex(Color color) {
    // A channel of 0.5 becomes 127.5, rounds to 128 and prints as 80. The clamp keeps values
    // outside 0 to 1 within two digits. Alpha is not written.
    const auto channel = [](float value) { return std::clamp(int(std::lround(value * 255)), 0, 255); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

template <class T>
std::optional<T> Parse(const std::string& text) {
    // Empty or malformed content gives none instead of an exception, so one bad message does not
    // stop its row from being drawn.
    if (text.empty()) return std::nullopt;
    try {
        return FromJson<T>(Json::Parse(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

struct Colors {
    std::unordered_map<std::string, Color> byProfile;
    std::vector<Color> table;
    size_t next = 0;
};

Colors& ColorState() {
    static Colors colors = [] {
        Colors made;
        made.table = QuobScriptable::Get<ChatLocalConfig>().ColorTable;
        // Shuffled once, at the first use, so the order of colours varies from run to run but
        // holds within one.
        std::shuffle(made.table.begin(), made.table.end(), std::mt19937(std::random_device()()));
        return made;
    }();
    return colors;
}

}  // namespace

namespace ChatUtils {

std::string MarkNickName(std::string_view name) {
    return "[<b>" + EscapeMarkup(name) + "</b>]";
}

std::string MarkAsItalic(std::string_view markup) {
    return fmt::format("<i>{}</i>", markup);
}

std::string MarkDate(Date date) {
    // Cut to whole seconds, because the seconds field would otherwise print a fraction: 12:30:05.7
    // shows as 12:30:05.
    const auto local = std::chrono::floor<std::chrono::seconds>(date + Device::ZoneOffset());
    return fmt::format("[<b>{:%H:%M:%S}</b>]", local);
}

std::string AddColorTag(Color color, std::string_view markup) {
    return fmt::format("<color=#{}>{}</color>", Hex(color), markup);
}

std::string MarkAsMine(std::string_view markup) {
    return fmt::format("<color=orange>{}</color>", markup);
}

std::optional<ChatSticker> GetSticker(const ChatMessage& message) {
    if (message.ContentType != MessageContent::STICKER) return std::nullopt;
    return Parse<ChatSticker>(message.ContentRawData);
}

std::optional<ItemInstance> GetItem(const ChatMessage& message) {
    if (message.ContentType != MessageContent::ITEM) return std::nullopt;
    return Parse<ItemInstance>(message.ContentRawData);
}

}  // namespace ChatUtils

namespace ChatColorFactory {

Color GetProfileColor(const std::string& profileID) {
    const auto& config = QuobScriptable::Get<ChatLocalConfig>();
    Colors& colors = ColorState();
    // The empty table is caught here, before anything indexes it.
    if (!config.UseUniqueColor || colors.table.empty()) return config.DefaultTextColor;
    if (const auto found = colors.byProfile.find(profileID); found != colors.byProfile.end()) return found->second;
    // Starts over when the colours run out: with three in the table, the fourth player gets the
    // first one's colour.
    if (colors.next >= colors.table.size()) colors.next = 0;
    const Color color = colors.table[colors.next++];
    colors.byProfile[profileID] = color;
    return color;
}

Color GetTagColor() {
    return QuobScriptable::Get<ChatLocalConfig>().TagTextColor;
}

}  // namespace ChatColorFactory

}  // namespace vq
