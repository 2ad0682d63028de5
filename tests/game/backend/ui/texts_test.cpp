/*
 * Pins the exact wording of countdowns, limits, last-seen notes and custom data, and checks the
 * letter tests on text beyond ASCII. The time cases are built as pairs of produced and expected
 * text, then compared in one loop.
 */
#include "engine/device/device.h"
#include "game/backend/ui/texts/text_utils.h"
#include "game/backend/ui/texts/time_utils.h"
#include "game/backend/ui/texts/txt_handlers.h"
#include "support/game.h"

namespace vq {
namespace {

using namespace std::chrono_literals;

TEST(WindowTexts, SpansAndLimitsReadAsTheyShould) {
    Game game;
    // Read once, so that the offsets below share one starting point. For example, 51h and 4min is
    // two whole days (48h) plus 03:04:00.
    const Date now = Device::Now();
    // Parts that are zero are left out of the readable spans, so 3h is just "3 hs", and spans
    // under a minute give an empty string. A period value without wording of its own, such as 9,
    // leaves the bare number.
    const std::pair<std::string, const char*> cases[] = {
        {StoreTXTHandler::GetNextResetLimitNotification(now + 51h + 4min, DatePeriod::Week),
         "Available in 2 Days 03:04:00"},
        {StoreTXTHandler::GetNextResetLimitNotification(now + 50min, DatePeriod::Day), "Available in 00:50:00"},
        {StoreTXTHandler::GetNextResetLimitNotification(now - 25h, DatePeriod::Day), "Available in 01:00:00"},
        {StoreTXTHandler::GetNextResetLimitNotification(now, DatePeriod::AllTime), "Not available"},
        {StoreTXTHandler::GetLimitationNotification(DatePeriod::Week, 3), "Available this week : 3"},
        {StoreTXTHandler::GetLimitationNotification(DatePeriod(9), 3), "3"},
        {LootboxUtils::GetNextDateNotification(now + 26h + 5s), "01:02:00:05"},
        {ProfileTXTHandler::GetLastOnlineNotification(25h), "Last seen 1d ago"},
        {ProfileTXTHandler::GetLastOnlineNotification(59min), "Last seen 59m ago"},
        {ProfileTXTHandler::GetLastOnlineNotification(30s), ""},
        {TimeUtils::ToReadableString(26h + 1min), "1 day, 2 hs, 1 m"},
        {TimeUtils::ToReadableString(3h), "3 hs"},
        {TimeUtils::ToReadableString(45s), ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(WindowTexts, LettersOfAnyScriptAreNotSpecial) {
    // Accented and Cyrillic letters and digits pass; the space in the next case is enough to count
    // as special.
    EXPECT_FALSE(TextUtils::ContainSpecialSymbols("Ärger7лошадь"));
    EXPECT_TRUE(TextUtils::ContainSpecialSymbols("two words"));
    EXPECT_TRUE(TextUtils::ContainUpperCase("éÉ"));
    EXPECT_FALSE(TextUtils::ContainUpperCase("é1"));
}

TEST(WindowTexts, CustomDataHasALineForEachEntryAndListElement) {
    const Json data = Json::Parse(R"({"Speed": 1.5, "Tags": ["a", 2]})");
    // A list puts its key on a line alone and then each element on its own line, while a single
    // value shares the line with its key.
    EXPECT_EQ(TextUtils::ConvertCustomDataToReadableText(data.AsMap(), Color::Hex(0x12AB00), kWhite),
              "<color=#12AB00><b>Speed</b></color><color=#FFFFFF><b> - 1.5</b></color>\n"
              "<color=#12AB00><b>Tags</b></color>\n"
              "<color=#FFFFFF><b> - a</b></color>\n"
              "<color=#FFFFFF><b> - 2</b></color>");
}

}  // namespace
}  // namespace vq
