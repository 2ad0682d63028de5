#include "protocol/accounts/account.h"
#include "protocol/community/chat.h"
#include "protocol/community/clans.h"
#include "support/test_cloud.h"

namespace vq {
namespace {

using namespace ServerFunctions;

/// What a player writes for others to see, forged as a client could forge it: each is refused and changes nothing.
TEST(PlayerInput, ForgedNamesTextsAndReadsAreRefusedAndChangeNothing) {
    TestCloud cloud;
    const TestPlayer alice = cloud.NewPlayer(), lily = cloud.NewPlayer(), owner = cloud.NewPlayer(),
                     member = cloud.NewPlayer(), asker = cloud.NewPlayer(), loner = cloud.NewPlayer();
    const auto rename = [](const TestPlayer& player, const std::string& name) {
        return player.Call(UpdateProfileDisplayNameMethod, FunctionUpdateDisplayNameRequest{{}, name, true});
    };
    ASSERT_TRUE(rename(alice, "Alice"));
    ASSERT_TRUE(rename(lily, "Lily8989"));

    const auto made = owner.Call(CreateClanMethod, FunctionCreateClanRequest{.DisplayName = "Sky Riders",
                                                                             .Description = "We ride the clouds",
                                                                             .Visibility = ClanVisibility::BY_REQUEST});
    ASSERT_TRUE(made);
    const std::string clan = made->ClanID;
    for (const TestPlayer* player : {&member, &asker})
        ASSERT_TRUE(player->Call(SendClanJoinRequestMethod, FunctionClanRequest{.ClanID = clan}));
    ASSERT_TRUE(owner.Call(AcceptClanJoinRequestMethod, FunctionAcceptJoinRequest{{}, member.id, clan}));
    const auto request = [&](const TestPlayer& player) {
        return player.Call(GetClanJoinRequestListMethod, FunctionGetClanProfilesRequest{.ClanID = clan});
    };
    ASSERT_EQ(request(owner)->RequestList.size(), 1u) << "the asker's, waiting";
    ASSERT_EQ(owner.Call(GetClanBadgeMethod)->RequestsCount, 1);
    EXPECT_EQ(member.Call(GetClanBadgeMethod)->RequestsCount, 0) << "nor does a plain member count them";

    const auto say = [](const TestPlayer& player, const std::string& text) {
        return player.Call(
            SendMessageToChatMethod,
            FunctionSendChatMessageRequest{
                .ChatID = std::string(ChatIDs::Global), .ContentType = MessageContent::MESSAGE, .MessageBody = text});
    };
    const auto said = say(member, "Hello riders");
    ASSERT_TRUE(said);
    const std::string messageID = said->Message.MessageID;

    const struct {
        const char* what;
        std::function<std::optional<QuobError>()> call;
        ErrorCode rule;
    } cases[] = {
        {"a plain member's read of the join requests", [&] { return request(member).error; },
         ErrorCode::NOT_ENOUGH_RIGHTS},
        {"a capital I for an l", [&] { return rename(asker, "AIice").error; }, ErrorCode::DISPLAY_NAME_NOT_AVAILABLE},
        {"a capital I for an L", [&] { return rename(asker, "Iily8989").error; },
         ErrorCode::DISPLAY_NAME_NOT_AVAILABLE},
        {"a Cyrillic i", [&] { return rename(asker, "Al\u0456ce").error; }, ErrorCode::DISPLAY_NAME_NOT_AVAILABLE},
        {"a zero-width space", [&] { return rename(asker, "Ali\u200Bce").error; },
         ErrorCode::DISPLAY_NAME_NOT_AVAILABLE},
        {"another case", [&] { return rename(asker, "LILY8989").error; }, ErrorCode::DISPLAY_NAME_NOT_AVAILABLE},
    };
    const std::string before = cloud.Dump();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QuobError> error = c.call();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->QuobCode, c.rule);
        if (c.rule == ErrorCode::DISPLAY_NAME_NOT_AVAILABLE) {
            EXPECT_EQ(error->FabCode, ServiceCode::NameNotAvailable);
        }
        EXPECT_EQ(cloud.Dump(), before);
    }

    // Each character that would break the line that shows the text, or show as nothing, at its start, inside and at
    // its end, in each text that others read.
    const struct {
        const char* name;
        std::string symbol;
    } forbidden[] = {{"NUL", std::string(1, '\0')},
                     {"SOH", "\x01"},
                     {"BEL", "\a"},
                     {"tab", "\t"},
                     {"line feed", "\n"},
                     {"return", "\r"},
                     {"ESC", "\x1B"},
                     {"US", "\x1F"},
                     {"DEL", "\x7F"}};
    const auto rule = [](const auto& outcome) { return outcome.error ? outcome.error->QuobCode : ErrorCode::UNKNOWN; };
    const struct {
        const char* what;
        std::function<ErrorCode(const std::string&)> write;
    } texts[] = {
        {"a chat text", [&](const std::string& text) { return rule(say(member, text)); }},
        {"an edited chat text",
         [&](const std::string& text) {
             return rule(member.Call(ModifyChatMessageMethod, FunctionModifyChatMessageRequest{
                                                                  {}, messageID, std::string(ChatIDs::Global), text}));
         }},
        {"a new clan's name",
         [&](const std::string& text) {
             return rule(
                 loner.Call(CreateClanMethod, FunctionCreateClanRequest{.DisplayName = text, .Description = "Us"}));
         }},
        {"a new clan's description",
         [&](const std::string& text) {
             return rule(loner.Call(CreateClanMethod,
                                    FunctionCreateClanRequest{.DisplayName = "Meadow Runners", .Description = text}));
         }},
        {"a clan's new name",
         [&](const std::string& text) {
             return rule(owner.Call(UpdateClanDisplayNameMethod,
                                    FunctionUpdateClanMetaDataRequest{.ClanID = clan, .DisplayName = text}));
         }},
        {"a clan's new description",
         [&](const std::string& text) {
             return rule(owner.Call(UpdateClanDescriptionMethod,
                                    FunctionUpdateClanMetaDataRequest{.ClanID = clan, .Description = text}));
         }},
    };
    for (const auto& text : texts) {
        for (const auto& [name, symbol] : forbidden) {
            const std::string at[] = {symbol + "Storm Chasers", "Storm" + symbol + "Chasers", "Storm Chasers" + symbol};
            for (size_t where = 0; where < std::size(at); ++where) {
                SCOPED_TRACE(fmt::format("{} with {} at {}", text.what, name, where));
                EXPECT_EQ(text.write(at[where]), ErrorCode::INVALID_INPUT);
            }
        }
        EXPECT_EQ(cloud.Dump(), before) << text.what;
    }
}

TEST(PlayerInput, InvisibleAndDirectionCharactersLeaveClanNamesDescriptionsAndChatTexts) {
    TestCloud cloud;
    const TestPlayer owner = cloud.NewPlayer();
    const std::string hidden = "\u200B\u202E\u2066";  // A zero-width space, a right-to-left override and an isolate.
    const auto made = owner.Call(CreateClanMethod, FunctionCreateClanRequest{.DisplayName = "Sky" + hidden + " Riders",
                                                                             .Description = "We" + hidden + " ride"});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->ClanEntity.DisplayName, "Sky Riders");
    EXPECT_EQ(made->ClanEntity.Description, "We ride");
    const auto said =
        owner.Call(SendMessageToChatMethod, FunctionSendChatMessageRequest{.ChatID = std::string(ChatIDs::Global),
                                                                           .ContentType = MessageContent::MESSAGE,
                                                                           .MessageBody = "Hi" + hidden + " all"});
    ASSERT_TRUE(said);
    EXPECT_EQ(said->Message.ContentRawData, "Hi all");
    EXPECT_FALSE(owner.Call(
        SendMessageToChatMethod,
        FunctionSendChatMessageRequest{
            .ChatID = std::string(ChatIDs::Global), .ContentType = MessageContent::MESSAGE, .MessageBody = hidden}))
        << "nothing is left to read";
}

}  // namespace
}  // namespace vq
