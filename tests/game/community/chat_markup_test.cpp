/*
 * Checks how chat messages turn into coloured markup, how profiles get their colours, and how
 * stickers and items are read from a message's raw content. Said builds a complete message with a
 * fixed time, so whole lines can be compared as strings.
 */
#include "game/community/chat/chat_local_config.h"
#include "game/community/chat/chat_message_row.h"
#include "game/community/chat/chat_utils.h"
#include "support/game.h"

namespace vq {
namespace {

// The message id is made from the profile, so two messages of one profile share it.
ChatMessage Said(std::string profile, std::string name, std::string text) {
    ChatMessage message;
    message.MessageID = "m-" + profile;
    message.Sender = {.ProfileID = std::move(profile), .DisplayName = std::move(name)};
    message.ContentRawData = std::move(text);
    message.CreationDateUTC = *ParseDate("2027-03-10T14:05:09Z");
    return message;
}

TEST(ChatMarkup, ATextLineIsTheNameAndTimeInTheAuthorsColourThenTheText) {
    Game game;
    const ChatMessage hi = Said("ann", "Ann", "hi");
    const std::string color = ChatUtils::AddColorTag(ChatColorFactory::GetProfileColor("ann"), "");
    // Tagging an empty text gives an opening and a closing tag; cutting after the first ">" keeps
    // the opening one.
    const std::string open = color.substr(0, color.find('>') + 1);
    EXPECT_EQ(SimpleChatMessage::MarkupOf(hi, true), open + "[<b>Ann</b>][<b>14:05:09</b>] hi</color>");
    // Each "<" from the player is written as "<lt>", so a "</color>" in a text cannot end the
    // line's own colour. Passing false leaves the time out.
    EXPECT_EQ(SimpleChatMessage::MarkupOf(Said("ann", "<i>Ann", "</color>"), false),
              open + "[<b><lt>i>Ann</b>] <lt>/color></color>")
        << "names and texts never become markup";
    // Half of 255 is 127.5, which rounds to 128, or 80 in hex.
    EXPECT_EQ(ChatUtils::AddColorTag(Color{1, 0.5f, 0, 0.2f}, "x"), "<color=#FF8000>x</color>") << "no alpha";
}

TEST(ChatMarkup, EachPlayerKeepsTheNextColourOfTheTableInTheOrderFirstSeen) {
    Game game;
    const auto& config = QuobScriptable::Get<ChatLocalConfig>();
    ASSERT_TRUE(config.UseUniqueColor);
    std::vector<Color> handed;
    // Asks for one colour more than the table holds, to reach the point where it starts over.
    for (size_t i = 0; i < config.ColorTable.size() + 1; ++i)
        handed.push_back(ChatColorFactory::GetProfileColor("rider" + std::to_string(i)));
    EXPECT_EQ(ChatColorFactory::GetProfileColor("rider0"), handed[0]) << "one keeps one colour";
    // Leaves out the last colour, which is the repeat.
    std::vector<Color> table(handed.begin(), handed.end() - 1);
    for (const Color color : config.ColorTable)
        EXPECT_EQ(std::ranges::count(table, color), 1) << "the table's colours in turn, each once";
    EXPECT_EQ(handed.back(), handed.front()) << "then round again";
    EXPECT_EQ(ChatColorFactory::GetTagColor(), config.TagTextColor);
}

TEST(ChatMarkup, ContentThatDoesNotParseGivesNoStickerOrItem) {
    ChatMessage message;
    message.ContentType = MessageContent::STICKER;
    // The last of these is valid JSON but a list, not an object, and gives no sticker either.
    for (const char* content : {"", "not json", "[1, 2]"}) {
        message.ContentRawData = content;
        EXPECT_FALSE(ChatUtils::GetSticker(message)) << content;
    }
    message.ContentRawData = R"({"ID":"sticker_wow"})";
    EXPECT_EQ(ChatUtils::GetSticker(message)->ID, "sticker_wow");
    message.ContentType = MessageContent::ITEM;
    EXPECT_FALSE(ChatUtils::GetSticker(message)) << "of another kind";
    message.ContentRawData = "{";
    EXPECT_FALSE(ChatUtils::GetItem(message));
}

}  // namespace
}  // namespace vq
