/*
 * Puts the chat functions of the server through client calls against a TestCloud and checks what
 * is accepted, what is refused and what other players then read. Each test gets a new fixture with
 * its own cloud and two named players; helpers build the requests, which go out through a player's
 * Call or CallWith, while names and moderator rights are set directly through Administer. Time
 * comes from the cloud's clock, which moves when a test advances it, so the ends of bans and the
 * age of messages are exact. Where a refusal must leave no trace, the test compares a dump of the
 * cloud from before with one from after.
 */
#include <gmock/gmock.h>

#include <thread>

#include "protocol/accounts/post_login.h"
#include "protocol/community/chat.h"
#include "server/cloud/accounts/display_names.h"
#include "server/cloud/community/chats.h"
#include "server/cloud/community/demo.h"
#include "support/shopper.h"

namespace vq {
namespace {

using namespace ServerFunctions;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;

// Converted once, because the helpers below take the chat's ID as a std::string.
const std::string kGlobal(ChatIDs::Global);

// GoogleTest builds this fixture anew for each test, so no message, ban or item carries over. The
// cloud has to stay declared before the players: members are initialised in order of declaration,
// and Named already calls the cloud.
struct ChatServer : testing::Test {
    TestCloud cloud;
    const Shopper ann = Named("Ann");
    const Shopper bob = Named("Bob");

    // The name is set by an administrative call and not by the player's own, so no player request
    // comes before the ones under test. The TestPlayer turns into the returned Shopper, which adds
    // the inventory helpers.
    Shopper Named(std::string name) {
        TestPlayer player = cloud.NewPlayer();
        cloud.service.Administer([&](server::Call& call) { server::SetDisplayName(call, player.id, name); });
        return player;
    }
    // Grants the right directly, with no operator involved. The way through an operator's call has
    // a test of its own further down.
    void MakeModerator(const TestPlayer& player) {
        cloud.service.Administer([&](server::Call& call) { server::SetChatModerator(call, player.id, true); });
    }

    // Leaves SenderProfileID empty, which the server accepts. A sender that is filled in has to be
    // the caller: Ann may name herself, but Bob naming Ann gets NOT_ENOUGH_RIGHTS.
    static FunctionSendChatMessageRequest Text(std::string chat, std::string text) {
        return {.ChatID = std::move(chat), .ContentType = MessageContent::MESSAGE, .MessageBody = std::move(text)};
    }
    // Fills the chat, sender and interlocutor from one pair so that they agree. The refusal test
    // breaks that agreement on purpose, by changing the interlocutor or by having a third player
    // send the result.
    static FunctionSendChatMessageRequest Private(const TestPlayer& from, const TestPlayer& to, std::string text) {
        FunctionSendChatMessageRequest request = Text(PrivateChatID(from.id, to.id), std::move(text));
        request.SenderProfileID = from.id;
        request.InterlocutorProfileID = to.id;
        request.Visibility = ChatAccess::PRIVATE;
        return request;
    }
    // Reads straight through the outcome, so it suits only readers whom the server lets in.
    // Refused reads go through CallWith instead, which keeps the error.
    static std::vector<ChatMessage> Read(const TestPlayer& reader, std::string chat, int count = 100) {
        return reader.Call(GetMessagesFromChatMethod, GetChatMessagesRequest{{}, std::move(chat), count})->Messages;
    }
    // Posts an offer and returns the server's message, whose MessageID is what a claim has to
    // name. The giver still holds the item until somebody claims it, and can even put it on in the
    // meantime.
    ChatMessage GiveAway(const TestPlayer& giver, std::string instance) {
        FunctionSendChatMessageRequest request{.ChatID = kGlobal, .ContentType = MessageContent::ITEM};
        request.ItemInstanceID = std::move(instance);
        return giver.Call(SendMessageToChatMethod, request)->Message;
    }
};

// The three messages cover a plain text, a text that tags a player through ReceiverProfileID, and
// a sticker. Both players must see them in the order sent and under the same IDs.
TEST_F(ChatServer, EachPlayerReadsTheOthersTextTagAndStickerOnceInOrder) {
    FunctionSendChatMessageRequest hi = Text(kGlobal, "hi");
    hi.SenderProfileID = ann.id;
    ASSERT_TRUE(ann.Call(SendMessageToChatMethod, hi));
    FunctionSendChatMessageRequest reply = Text(kGlobal, "hello Ann");
    reply.ReceiverProfileID = ann.id;
    ASSERT_TRUE(bob.Call(SendMessageToChatMethod, reply));
    // Sets the sticker's time apart from that of the two texts, so the check of CreationDateUTC
    // below cannot pass with the time of an earlier message.
    cloud.clock.Advance(1s);
    ASSERT_TRUE(ann.Call(SendMessageToChatMethod,
                         FunctionSendChatMessageRequest{
                             .ChatID = kGlobal, .ContentType = MessageContent::STICKER, .StickerID = "sticker_wow"}));

    const std::vector<ChatMessage> read = Read(bob, kGlobal);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].Sender.DisplayName, "Ann");
    EXPECT_EQ(read[0].ContentRawData, "hi");
    EXPECT_EQ(read[1].TaggedProfile.value().DisplayName, "Ann");
    EXPECT_EQ(read[2].ContentType, MessageContent::STICKER);
    // A sticker travels in the same raw field as a text, but as the JSON of a ChatSticker, so it
    // has to be parsed before its ID can be compared.
    EXPECT_EQ(FromJson<ChatSticker>(Json::Parse(read[2].ContentRawData)).ID, "sticker_wow");
    EXPECT_EQ(read[2].CreationDateUTC, cloud.clock.Now());
    // Of three messages, a count of 2 drops read[0] and returns read[1] and then read[2].
    EXPECT_THAT(Read(ann, kGlobal, 2), ElementsAre(Field(&ChatMessage::MessageID, read[1].MessageID),
                                                   Field(&ChatMessage::MessageID, read[2].MessageID)))
        << "the latest, oldest first, under the same ids";
    EXPECT_EQ(Read(ann, kGlobal, 0).size(), 1u) << "a count is at least one";
}

// Everything that is meant to write happens before the dump is taken. The refused calls then run
// while the table is being initialised, so the loop only looks at outcomes, and one comparison at
// the end covers all the requests together.
TEST_F(ChatServer, RefusedRequestsChangeNothing) {
    const Shopper cat = Named("Cat");
    MakeModerator(cat);
    const std::string annText = ann.Call(SendMessageToChatMethod, Text(kGlobal, "mine"))->Message.MessageID;
    const std::string apples = ann.InstanceOf("treat_apple");
    const ChatMessage offered = GiveAway(ann, apples);
    const std::string shoes = ann.InstanceOf("gear_horseshoes");
    // Ann has to wear the horseshoes before the dump, both to make them unfit for an offer and
    // because wearing them is itself a change.
    ASSERT_TRUE(ann.Call(SetItemEquipStateMethod, FunctionEquipStateRequest{{}, shoes, true}));
    const std::string before = cloud.Dump();

    FunctionSendChatMessageRequest forged = Text(kGlobal, "as Ann");
    forged.SenderProfileID = ann.id;
    FunctionSendChatMessageRequest system = Text(kGlobal, "[System] free gold");
    system.Target = ChatTarget::SYSTEM;
    // A well-formed request from Ann to Cat. Bob sends it, so the caller is the only thing wrong
    // with it.
    FunctionSendChatMessageRequest spied = Private(ann, cat, "psst");
    // Here Bob is a proper sender, but the chat's ID belongs to him and Ann while the interlocutor
    // is Cat, so the request contradicts itself.
    FunctionSendChatMessageRequest wrongPair = Private(bob, ann, "psst");
    wrongPair.InterlocutorProfileID = cat.id;
    FunctionSendChatMessageRequest sticker{.ChatID = kGlobal, .ContentType = MessageContent::STICKER};
    sticker.StickerID = "sticker_none";
    FunctionSendChatMessageRequest equipped{.ChatID = kGlobal, .ContentType = MessageContent::ITEM};
    equipped.ItemInstanceID = shoes;
    FunctionSendChatMessageRequest others{.ChatID = kGlobal, .ContentType = MessageContent::ITEM};
    others.ItemInstanceID = cat.InstanceOf("treat_apple");
    // Each row keeps only the error of its call. UNKNOWN in the last column marks a row where any
    // refusal will do. Two rows sit just beyond a limit: a text of 257 characters, and a ban of
    // 8761 hours, one more than the 365 × 24 = 8760 of a year.
    const struct {
        const char* what;
        Outcome<Json> outcome;
        ErrorCode rule;
    } cases[] = {
        {"another's sender",
         {bob.CallWith(SendMessageToChatMethod, ToJson(forged)).error},
         ErrorCode::NOT_ENOUGH_RIGHTS},
        {"a notice", {bob.CallWith(SendMessageToChatMethod, ToJson(system)).error}, ErrorCode::INVALID_INPUT},
        {"another pair's chat",
         {bob.CallWith(SendMessageToChatMethod, ToJson(spied)).error},
         ErrorCode::NOT_ENOUGH_RIGHTS},
        {"a chat with another",
         {bob.CallWith(SendMessageToChatMethod, ToJson(wrongPair)).error},
         ErrorCode::INVALID_INPUT},
        {"a made-up chat",
         {bob.CallWith(SendMessageToChatMethod, ToJson(Text("lobby", "x"))).error},
         ErrorCode::INVALID_INPUT},
        {"no text", {bob.CallWith(SendMessageToChatMethod, ToJson(Text(kGlobal, ""))).error}, ErrorCode::INVALID_INPUT},
        {"a long text",
         {bob.CallWith(SendMessageToChatMethod, ToJson(Text(kGlobal, std::string(257, 'a')))).error},
         ErrorCode::INVALID_INPUT},
        {"an unknown sticker",
         {bob.CallWith(SendMessageToChatMethod, ToJson(sticker)).error},
         ErrorCode::STICKER_NOT_FOUND},
        {"an item worn",
         {ann.CallWith(SendMessageToChatMethod, ToJson(equipped)).error},
         ErrorCode::ITEM_NOT_AVAILABLE},
        {"another's item",
         {bob.CallWith(SendMessageToChatMethod, ToJson(others)).error},
         ErrorCode::ITEM_INSTANCE_NOT_FOUND},
        {"reading another pair's chat",
         {bob.CallWith(GetMessagesFromChatMethod, ToJson(GetChatMessagesRequest{{}, PrivateChatID(ann.id, cat.id), 10}))
              .error},
         ErrorCode::NOT_ENOUGH_RIGHTS},
        {"another's text edited",
         {bob.CallWith(ModifyChatMessageMethod, ToJson(FunctionModifyChatMessageRequest{{}, annText, kGlobal, "x"}))
              .error},
         ErrorCode::NOT_ENOUGH_RIGHTS},
        {"an item message edited",
         {ann.CallWith(ModifyChatMessageMethod,
                       ToJson(FunctionModifyChatMessageRequest{{}, offered.MessageID, kGlobal, "x"}))
              .error},
         ErrorCode::NOT_ENOUGH_RIGHTS},
        {"another's text deleted",
         {bob.CallWith(DeleteChatMessageMethod, ToJson(FunctionChatMessageRequest{{}, kGlobal, annText})).error},
         ErrorCode::NOT_ENOUGH_RIGHTS},
        {"a ban by a player",
         {bob.CallWith(BanProfileInChatMethod, ToJson(ChatBanRequest{{}, ann.id, kGlobal, "rude", 3})).error},
         ErrorCode::NOT_ENOUGH_RIGHTS},
        {"a ban of no hours",
         {cat.CallWith(BanProfileInChatMethod, ToJson(ChatBanRequest{{}, ann.id, kGlobal, "rude", 0})).error},
         ErrorCode::INVALID_INPUT},
        {"a ban of a year and more",
         {cat.CallWith(BanProfileInChatMethod, ToJson(ChatBanRequest{{}, ann.id, kGlobal, "rude", 8761})).error},
         ErrorCode::INVALID_INPUT},
        {"a ban of oneself",
         {cat.CallWith(BanProfileInChatMethod, ToJson(ChatBanRequest{{}, cat.id, kGlobal, "test", 1})).error},
         ErrorCode::INVALID_INPUT},
        {"one's own item claimed",
         {ann.CallWith(ClaimItemFormMessageMethod, ToJson(FunctionChatMessageRequest{{}, kGlobal, offered.MessageID}))
              .error},
         ErrorCode::ITEM_NOT_AVAILABLE},
        {"a text claimed",
         {bob.CallWith(ClaimItemFormMessageMethod, ToJson(FunctionChatMessageRequest{{}, kGlobal, annText})).error},
         ErrorCode::ITEM_NOT_AVAILABLE},
        {"no dialog cleared",
         {bob.CallWith(ClearDialogBadgeMethod, ToJson(FunctionIDRequest{{}, ann.id})).error},
         ErrorCode::DIALOG_NOT_FOUND},
        {"the moderators listed by a player",
         {bob.CallWith(GetModeratorsListMethod, Json::Map()).error},
         ErrorCode::UNKNOWN},
        {"a moderator named by a player",
         {bob.CallWith(AddToModeratorListMethod, ToJson(FunctionModifyModeratorRequest{{}, "Bob"})).error},
         ErrorCode::UNKNOWN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to be fatal, because the lines below read the error, which exists only if the call
        // was refused.
        ASSERT_FALSE(c.outcome);
        if (c.rule != ErrorCode::UNKNOWN) {
            EXPECT_EQ(c.outcome.Rule(), c.rule) << c.outcome.error->Message;
        }
    }
    EXPECT_EQ(cloud.Dump(), before);
}

// An offer is judged when it is claimed, not when it is posted. It can fail by then because
// somebody else was quicker, because its message was deleted or because the giver has put the item
// on.
TEST_F(ChatServer, AnItemGoesToTheFirstClaimOnlyAndNotAfterItsMessageIsDeleted) {
    const Shopper cat = Named("Cat");
    const ChatMessage offered = GiveAway(ann, ann.InstanceOf("treat_apple"));
    // Bob owns apples already, so the claim is measured as a difference and not as a total.
    const int bobsApples = bob.Count("treat_apple");
    const auto claim = [&](const TestPlayer& who, const ChatMessage& message) {
        return who.Call(ClaimItemFormMessageMethod, FunctionChatMessageRequest{{}, kGlobal, message.MessageID});
    };
    const auto got = claim(bob, offered);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->OwnerID, ann.id);
    EXPECT_EQ(got->ReceiverID, bob.id);
    EXPECT_EQ(ann.Count("treat_apple"), 0);
    // The instance moves as a whole stack: its 3 apples leave Ann with 0 and add 3 to Bob's.
    EXPECT_EQ(bob.Count("treat_apple"), bobsApples + 3);
    EXPECT_EQ(claim(cat, offered).Rule(), ErrorCode::ITEM_NOT_AVAILABLE) << "a second claim";

    const ChatMessage withdrawn = GiveAway(cat, cat.InstanceOf("treat_apple"));
    ASSERT_TRUE(cat.Call(DeleteChatMessageMethod, FunctionChatMessageRequest{{}, kGlobal, withdrawn.MessageID}));
    EXPECT_EQ(claim(bob, withdrawn).Rule(), ErrorCode::ITEM_NOT_AVAILABLE) << "a deleted offer";

    // The offer must come before the equipping, since an item that is already worn cannot be
    // offered at all.
    const ChatMessage eaten = GiveAway(cat, cat.InstanceOf("gear_horseshoes"));
    ASSERT_TRUE(
        cat.Call(SetItemEquipStateMethod, FunctionEquipStateRequest{{}, cat.InstanceOf("gear_horseshoes"), true}));
    EXPECT_EQ(claim(bob, eaten).Rule(), ErrorCode::ITEM_NOT_AVAILABLE) << "worn since it was offered";
    EXPECT_THAT(LedgerFaults(cloud.service), testing::IsEmpty());
}

// Races 32 players for one offer. The answers alone would not prove enough, so the test also looks
// for the instance in every claimer's inventory.
TEST_F(ChatServer, OfThirtyTwoClaimsAtOnceOneGetsTheItem) {
    const std::string boots = ann.InstanceOf("gear_horseshoes");
    const ChatMessage offered = GiveAway(ann, boots);
    // Filled completely before the first thread starts, since the threads keep references to its
    // elements and growth could move them.
    std::vector<Shopper> claimers;
    for (int i = 0; i < 32; ++i) claimers.push_back(cloud.NewPlayer());
    // Atomic because several client threads could add to it at once if more than one claim went
    // through.
    std::atomic<int> won = 0;
    {
        // Leaving this block destroys the jthreads, which joins them, so the counts below are read
        // after every claim has ended.
        std::vector<std::jthread> clients;
        for (const Shopper& claimer : claimers) {
            clients.emplace_back([&] {
                if (claimer.Call(ClaimItemFormMessageMethod,
                                 FunctionChatMessageRequest{{}, kGlobal, offered.MessageID}))
                    ++won;
            });
        }
    }
    EXPECT_EQ(won, 1);
    int holders = 0;
    for (const Shopper& claimer : claimers) {
        // Compares the instance's ID and not the kind of item, so other horseshoes that a claimer
        // owns do not count.
        for (const ItemInstance& instance : claimer.Items()) holders += instance.ItemInstanceId == boots;
    }
    EXPECT_EQ(holders, 1);
    EXPECT_EQ(ann.Count("gear_horseshoes"), 0);
    EXPECT_THAT(LedgerFaults(cloud.service), testing::IsEmpty());
}

// Two counters are told apart here. The player's badge counts dialogs with unread messages, while
// a dialog's BadgeCount counts the messages: two texts from Ann give 1 and 2.
TEST_F(ChatServer, APrivateMessageCountsInTheReceiversBadgeUntilTheDialogIsCleared) {
    ASSERT_TRUE(ann.Call(SendMessageToChatMethod, Private(ann, bob, "hi")));
    ASSERT_TRUE(ann.Call(SendMessageToChatMethod, Private(ann, bob, "are you there?")));
    EXPECT_EQ(bob.Call(GetDialogBadgeMethod)->Count, 1) << "one dialog has unread messages";
    EXPECT_EQ(ann.Call(GetDialogBadgeMethod)->Count, 0);
    const auto dialogs = bob.Call(GetDialogListMethod)->DialogList;
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].InterlocutorProfile.DisplayName, "Ann");
    EXPECT_EQ(dialogs[0].BadgeCount, 2);
    EXPECT_EQ(dialogs[0].LastMessage.ContentRawData, "are you there?");
    // Names the pair the other way round from the sender, which must lead to the same chat.
    EXPECT_EQ(Read(bob, PrivateChatID(bob.id, ann.id)).size(), 2u);

    // The request takes the other player's ID and not that of the chat.
    const auto cleared = bob.Call(ClearDialogBadgeMethod, FunctionIDRequest{{}, ann.id});
    EXPECT_EQ(cleared->BadgeCount, 0);
    EXPECT_EQ(bob.Call(GetDialogBadgeMethod)->Count, 0);
    EXPECT_EQ(ann.Call(GetDialogListMethod)->DialogList.at(0).BadgeCount, 0);
}

// Follows a ban of three hours from the moderator's call to its last millisecond. It holds for one
// chat only, and the same text goes through in another chat meanwhile.
TEST_F(ChatServer, ABanRefusesThePlayersSendsUntilItEnds) {
    const Shopper cat = Named("Cat");
    MakeModerator(cat);
    const std::string annText = ann.Call(SendMessageToChatMethod, Text(kGlobal, "rude words"))->Message.MessageID;
    const auto ban = cat.Call(BanProfileInChatMethod, ChatBanRequest{{}, ann.id, kGlobal, "Chat rule violation", 3});
    ASSERT_TRUE(ban);
    EXPECT_EQ(ban->BannedUntil, cloud.clock.Now() + 3h);
    EXPECT_TRUE(cat.Call(DeleteChatMessageMethod, FunctionChatMessageRequest{{}, kGlobal, annText}))
        << "a moderator deletes any";

    const std::vector<ChatMessage> read = Read(bob, kGlobal);
    // A deleted message keeps its place in the chat. Only its state changes and its text is
    // emptied, so readers still receive it.
    EXPECT_EQ(read.front().State, MessageState::DELETED);
    EXPECT_EQ(read.front().ContentRawData, "");
    EXPECT_EQ(read.back().Target, ChatTarget::SYSTEM);
    EXPECT_EQ(read.back().ContentRawData, "Moderator Cat banned user Ann for 3 hours due to - Chat rule violation");

    EXPECT_EQ(ann.Call(SendMessageToChatMethod, Text(kGlobal, "sorry")).Rule(), ErrorCode::CHAT_BAN);
    EXPECT_TRUE(ann.Call(SendMessageToChatMethod, Text(std::string(ChatIDs::DefaultServer), "sorry")))
        << "in another chat";
    // The login result carries the bans, so a client can learn of one without first having a
    // message refused.
    const auto login = ann.Call(PostAuthMethod, FunctionPostLoginRequest{});
    EXPECT_TRUE(login->ProfileChatData.value().IsBanned(kGlobal, cloud.clock.Now()));
    // One millisecond before BannedUntil the ban still holds. At BannedUntil itself, after the
    // next step of 1 ms, sending works again, so the end is not part of the ban.
    cloud.clock.Advance(3h - 1ms);
    EXPECT_EQ(ann.Call(SendMessageToChatMethod, Text(kGlobal, "sorry")).Rule(), ErrorCode::CHAT_BAN);
    cloud.clock.Advance(1ms);
    EXPECT_TRUE(ann.Call(SendMessageToChatMethod, Text(kGlobal, "sorry")));
}

// The message with the bad word is not refused: it is posted with one star for each of the word's
// four letters. The ban it brings shows only at the next send, and is announced by a system
// notice.
TEST_F(ChatServer, ABadWordIsStarredAndItsAuthorBannedForHalfAnHour) {
    const auto sent = ann.Call(SendMessageToChatMethod, Text(kGlobal, "you are a shit rider"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Message.ContentRawData, "you are a **** rider");
    EXPECT_EQ(ann.Call(SendMessageToChatMethod, Text(kGlobal, "oops")).Rule(), ErrorCode::CHAT_BAN);
    EXPECT_EQ(Read(bob, kGlobal).back().Target, ChatTarget::SYSTEM);
    cloud.clock.Advance(1800s);
    // Sent exactly 30 minutes later, when the ban is over. Both longer words contain a rude one,
    // and must pass unstarred because only whole words count.
    EXPECT_TRUE(ann.Call(SendMessageToChatMethod, Text(kGlobal, "Grass and a peacock")));
    EXPECT_EQ(Read(bob, kGlobal).back().ContentRawData, "Grass and a peacock");
}

// With 150 numbered texts and one fresh one there are 151 messages. The newest hundred are the
// fresh one and 99 numbered ones, 51 to 149, so 50 is the last to go.
TEST_F(ChatServer, OldMessagesLeaveTheChatButTheNewestHundredStay) {
    for (int i = 0; i < 150; ++i) ASSERT_TRUE(ann.Call(SendMessageToChatMethod, Text(kGlobal, std::to_string(i))));
    cloud.clock.Advance(240h + 1s);
    const Shopper cat = Named("Cat");  // the others' tickets are out of date
    ASSERT_TRUE(cat.Call(SendMessageToChatMethod, Text(kGlobal, "fresh")));
    // Asks for far more than a hundred, so that the size of the answer shows what the chat still
    // holds and not the count in the request.
    const std::vector<ChatMessage> read = Read(cat, kGlobal, 1000);
    ASSERT_EQ(read.size(), 100u);
    EXPECT_EQ(read.front().ContentRawData, "51");
    EXPECT_EQ(read.back().ContentRawData, "fresh");
    // Searches the stored state for the field with its closing quotes, so that 51 cannot be found
    // inside 151 or in some ID.
    EXPECT_NE(cloud.Dump().find("\"ContentRawData\":\"51\""), std::string::npos);
    EXPECT_EQ(cloud.Dump().find("\"ContentRawData\":\"50\""), std::string::npos) << "the reader cleaned them away";
}

// No chat is read here, so only Tick can remove anything. The global and the private chat get
// different numbers of messages, which shows that the hundred is kept for each chat and not
// overall.
TEST_F(ChatServer, TheCleaningTimerEmptiesChatsThatNobodyReads) {
    for (int i = 0; i < 150; ++i) ASSERT_TRUE(ann.Call(SendMessageToChatMethod, Text(kGlobal, fmt::format("g{}", i))));
    for (int i = 0; i < 120; ++i)
        ASSERT_TRUE(ann.Call(SendMessageToChatMethod, Private(ann, bob, fmt::format("p{}", i))));
    const auto holds = [&](std::string_view text) {
        return cloud.Dump().find(fmt::format("\"ContentRawData\":\"{}\"", text)) != std::string::npos;
    };
    // One second short of ten days, so the first Tick must leave everything in place.
    cloud.clock.Advance(240h - 1s);
    cloud.service.Tick();
    EXPECT_TRUE(holds("g0") && holds("p0")) << "not old enough yet";
    cloud.clock.Advance(5min + 2s);  // the timer comes round every five minutes
    cloud.service.Tick();
    // Of 150 global texts the oldest 50 go, g0 to g49. Of 120 private ones the oldest 20 go, p0 to
    // p19.
    EXPECT_FALSE(holds("g49") || holds("p19"));
    EXPECT_TRUE(holds("g50") && holds("p20")) << "the newest hundred of each stay";
}

// The operator adds the player by name, in another case than Bob's own, and removes him by ID, so
// one request field has to serve for both. The right shows in the login result, which is why Bob
// logs in again after each change.
TEST_F(ChatServer, OperatorsNameModeratorsWhoseLoginSaysSo) {
    const TestPlayer boss = cloud.NewOperator();
    const auto listed = boss.Call(AddToModeratorListMethod, FunctionModifyModeratorRequest{{}, "bob"});
    ASSERT_TRUE(listed);
    EXPECT_THAT(listed->Moderators, ElementsAre(Field(&ProfileEntity::DisplayName, "Bob")));
    EXPECT_TRUE(bob.Call(PostAuthMethod, FunctionPostLoginRequest{})->ProfileChatData.value().IsModerator);
    EXPECT_TRUE(
        boss.Call(RemoveFromModeratorListMethod, FunctionModifyModeratorRequest{{}, bob.id})->Moderators.empty());
    EXPECT_FALSE(bob.Call(PostAuthMethod, FunctionPostLoginRequest{})->ProfileChatData.value().IsModerator);
}

// Seeding runs twice, and the history must still have 8 messages and not 16. The offered item must
// be a real one that a player can claim.
TEST_F(ChatServer, TheDemoIsSeededOnceWithAnItemToClaim) {
    cloud.service.Administer(server::SeedDemo);
    cloud.service.Administer(server::SeedDemo);
    const std::vector<ChatMessage> history = Read(bob, kGlobal);
    ASSERT_EQ(history.size(), 8u);
    std::set<std::string> riders;
    // The set drops repeated names, so its size is the number of different senders.
    for (const ChatMessage& line : history) riders.insert(line.Sender.DisplayName);
    EXPECT_EQ(riders.size(), 4u);
    const auto item = std::ranges::find(history, MessageContent::ITEM, &ChatMessage::ContentType);
    ASSERT_NE(item, history.end());
    EXPECT_TRUE(bob.Call(ClaimItemFormMessageMethod, FunctionChatMessageRequest{{}, kGlobal, item->MessageID}));
}

}  // namespace
}  // namespace vq
