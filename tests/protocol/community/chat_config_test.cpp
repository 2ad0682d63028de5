/*
 * Checks the chat settings and a player's chat data as plain values: limits and lifetimes with
 * their defaults, the list of bad words, the sticker pack and its JSON key, and bans. Settings
 * that are blank or out of range must still give usable values through the getters.
 */
#include <gtest/gtest.h>

#include "protocol/community/chat.h"

namespace vq {
namespace {

TEST(ChatConfig, TheLimitsFallBackToTheirDefaultsAndStopAtTheMost) {
    // Zero and below give the default of 256, and anything over 3000 is cut to 3000; 2999 and 3000
    // test both sides of that edge.
    const struct {
        int configured, effective;
    } lengths[] = {{0, 256}, {-5, 256}, {2999, 2999}, {3000, 3000}, {5000, 3000}};
    for (const auto& c : lengths)
        EXPECT_EQ(ChatConfigData{.MaxCharCountPerMessage = c.configured}.GetMaxCharCount(), c.effective)
            << c.configured;

    EXPECT_EQ((ChatConfigData{.GeneralChatTTL = QuobTTL::NEVER_EXPIRED, .GeneralChatSecondsTTL = 60}.GetGeneralTTL()),
              -1)
        << "a lifetime counts only when the mode says so";
    // The custom mode without any seconds also gives -1, the same as never expiring, not a
    // lifetime of zero.
    EXPECT_EQ(ChatConfigData{.GeneralChatTTL = QuobTTL::CUSTOM_VALUE}.GetGeneralTTL(), -1);
    EXPECT_EQ((ChatConfigData{.PrivateChatTTL = QuobTTL::CUSTOM_VALUE, .PrivateChatSecondsTTL = 60}.GetPrivateTTL()),
              60);
    // The count set for the general chat holds for group chats as well, while private ones keep
    // 100.
    const ChatConfigData spared{.GeneralChatDontRemoveCount = 7};
    EXPECT_EQ(spared.GetDontRemoveCount(ChatAccess::GROUP), 7);
    EXPECT_EQ(spared.GetDontRemoveCount(ChatAccess::PRIVATE), 100);

    const ChatConfigData blank;
    EXPECT_EQ(blank.GetCensorChar(), "*");
    EXPECT_EQ(blank.GetAutoBanDuration(), 1800);
    EXPECT_EQ(blank.GetAutoBanReason(), "Obscene language in the chat");
    EXPECT_EQ(blank.GetBanNotificationTemplate(), "Moderator {0} banned user {1} for {2} hours due to - {3}");
}

TEST(ChatConfig, BadWordsAreListedOnceAndCanBeTakenOff) {
    ChatConfigData config;
    EXPECT_TRUE(config.GetBadWordList().empty());
    config.AddBadWord("mud");
    config.AddBadWord("mud");
    config.AddBadWord("soot");
    EXPECT_EQ(config.GetBadWordList(), (std::vector<std::string>{"mud", "soot"}));
    config.RemoveBadWord("mud");
    // Taking off a word that isn't listed changes nothing.
    config.RemoveBadWord("never listed");
    EXPECT_EQ(config.AdditionalBadWorldList, (std::vector<std::string>{"soot"}));
}

TEST(ChatConfig, StickersJoinAndLeaveThePackWhoseKeyKeepsItsCyrillicLetter) {
    ChatConfigData config;
    config.AddSticker({"sticker_wow"});
    config.AddSticker({"sticker_gg"});
    EXPECT_TRUE(config.StickerExist("sticker_gg"));
    config.RemoveSticker({"sticker_gg"});
    config.RemoveSticker({"not_in_the_pack"});
    EXPECT_FALSE(config.StickerExist("sticker_gg"));
    EXPECT_TRUE(config.StickerExist("sticker_wow"));

    const std::string text = ToJson(config).Text();
    // The bytes D1 81 are the UTF-8 form of a Cyrillic letter that looks like a Latin c. Writing
    // the key with a Latin letter would break reading and writing of JSON that uses this one.
    EXPECT_NE(text.find("\"Sti\xD1\x81kers\""), std::string::npos) << text;
    EXPECT_EQ(text.find("\"Stickers\""), std::string::npos);
    EXPECT_TRUE(FromJson<ChatConfigData>(Json::Parse(text)).StickerExist("sticker_wow"));
}

TEST(ChatConfig, ABanLastsUntilJustBeforeItsEnd) {
    const Date until = Date() + std::chrono::hours(3);
    ProfileChatData data;
    EXPECT_FALSE(data.IsBanned("QuobGlobalChat", until));
    EXPECT_EQ(data.GetBanDetail("QuobGlobalChat"), nullptr);
    data.AddBan("QuobGlobalChat", {.ChatID = "QuobGlobalChat", .BannedUntil = until});
    // One tick before the end still counts as banned, the end itself no longer does.
    EXPECT_TRUE(data.IsBanned("QuobGlobalChat", until - Duration(1)));
    EXPECT_FALSE(data.IsBanned("QuobGlobalChat", until));
    EXPECT_FALSE(data.IsBanned("en", until - Duration(1))) << "a ban holds in its own chat";
}

}  // namespace
}  // namespace vq
