/*
 * Plays the friends feature from the lobby in one long session: the signed-in player works the
 * widgets, while the other riders act through direct server calls. Small helpers create those
 * riders, send their messages, find rows on screen and read which buttons a profile card offers.
 * Results are checked on both sides, in the widgets and in the lists the server returns. The
 * sections form a chain, since friendships, the open window and the chosen tab carry over from one
 * to the next, so moving a section changes what later ones start from.
 */
#include "game/community/friends/friends_window.h"
#include "engine/ui/rect_transform.h"
#include "game/community/chat/chat_message_row.h"
#include "game/community/chat/chat_view.h"
#include "game/community/chat/user_info_form.h"
#include "game/community/friends/friends_badge.h"
#include "protocol/accounts/account.h"
#include "protocol/community/chat.h"
#include "protocol/community/friends.h"
#include "server/cloud/call.h"
#include "support/online_game.h"

namespace vq {
namespace {

using namespace ServerFunctions;
using Texts = std::vector<std::string>;

/// A test player with a name, online for the next hour.
TestPlayer Rider(OnlineGame& game, const std::string& name) {
    TestPlayer rider = game.NewPlayer();
    EXPECT_TRUE(rider.Call(UpdateProfileDisplayNameMethod, FunctionUpdateDisplayNameRequest{{}, name}));
    // The span is in milliseconds: 3,600 seconds times 1,000 is one hour.
    EXPECT_TRUE(rider.Call(UpdateProfileOnlineStateMethod, FunctionUpdateOnlineRequest{{}, 3'600'000}));
    return rider;
}

// A private message passes the receiver in `to`; for the global chat it stays empty and the
// receiver field is left unset.
void Say(const TestPlayer& from, const std::string& chatID, const std::string& text, const std::string& to = {}) {
    FunctionSendChatMessageRequest message{.ChatID = chatID, .ContentType = MessageContent::MESSAGE};
    message.MessageBody = text;
    if (!to.empty()) message.InterlocutorProfileID = to;
    EXPECT_TRUE(from.Call(SendMessageToChatMethod, message));
}

// Serves both the friends list and the requested list, because the two methods share one request
// and one result type. The ids keep the order in which the answer's profiles are iterated.
Texts Ids(const TestPlayer& player, const ServerCall<FunctionGetFriendsListRequest, FunctionFriendsResult>& list) {
    const auto answer = player.Call(list, FunctionGetFriendsListRequest{});
    Texts ids;
    for (const auto& [id, profile] : answer->Profiles) ids.push_back(id);
    return ids;
}

// Names come out in the fixed order add, remove, decline, so a whole list can be compared at once.
// An empty list means none of the three buttons is active, as while a request waits for its
// answer.
Texts CardButtons(const UserInfoForm& card) {
    Texts shown;
    for (const auto& [button, name] : {std::pair{card.AddToFriendBtn, "add"},
                                       {card.RemoveFriendBtn, "remove"},
                                       {card.DeclineFriendBtn, "decline"}}) {
        if (button->IsActive()) shown.push_back(name);
    }
    return shown;
}

/// The shown row of that player, of whichever tab.
FriendUI& RowOf(const std::string& profileID) {
    for (FriendUI* row : FindComponents<FriendUI>()) {
        if (row->CurrentFriend().ProfileID == profileID) return *row;
    }
    // Throwing ends the test here, as there is no row to return a reference to.
    throw std::runtime_error(fmt::format("no row shows {}", profileID));
}

// Clicks by screen position, for widgets picked out by their row and not by a label. Settling and
// two more steps follow, so callers can check the result at once.
void ClickOn(OnlineGame& game, SceneObject& widget) {
    game.ClickAt(RectTransform::Of(widget).ScreenArea().Center());
    game.Settle();
    game.Step(2);
}

/// Holds the pointer down on the chat's row of that text until its menu opens.
void LongPressMessage(OnlineGame& game, std::string_view text) {
    for (ChatMessageRow* row : FindComponents<ChatMessageRow>()) {
        if (row->Message().ContentRawData != text) continue;
        const Vec2 at = RectTransform::Of(*row->Body).ScreenArea().Center();
        // The pointer moves to the row before it goes down, and the 0.8 seconds of play between
        // down and up make this a long press and not a click.
        game.Point(PointerEvent::Kind::Move, at);
        game.Point(PointerEvent::Kind::Down, at);
        game.Play(0.8f);
        game.Point(PointerEvent::Kind::Up, at);
        game.Step();
        return;
    }
    // This failure is recorded without ending the test, unlike the exception in RowOf.
    ADD_FAILURE() << "no row says " << text;
}

TEST(FriendsPlay, FromTheLobbyRidersBecomeFriendsChatAndPart) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    const TestPlayer self = game.Self();
    // Inactive objects are included in the search so that the badge is found even while it is
    // hidden.
    const auto& badge = *game.Widget("Icons/Friends").GetInChildren<FriendsBadge>(Inactive::Include);
    // A hidden badge reads as "none", which keeps it apart from any count the label may still
    // hold.
    const auto shows = [&] { return badge.Back->IsActiveSelf() ? badge.Count->PlainText() : "none"; };
    ASSERT_TRUE(game.PlayUntil([&] { return shows() == "1"; }, 1.5f)) << "a demo rider's request to a new account";
    // The demo request is declined first so that later counts start from nothing: Cora's request
    // must then show exactly "1". With an empty list, at(0) throws.
    const Texts demoRider = Ids(self, GetRequestedFriendsListMethod);
    ASSERT_TRUE(self.Call(DeclineFriendRequestMethod, FunctionFriendsRequest{{}, demoRider.at(0)}));
    ASSERT_TRUE(game.PlayUntil([&] { return shows() == "none"; }, 1.5f));

    // The player asks Bravo, met in the global chat, from the card.
    const TestPlayer bravo = Rider(game, "Bravo Brightmane");
    Say(bravo, std::string(ChatIDs::Global), "Anyone up for a race?");
    // Bravo's account is new too and may hold requests already, so his count is taken before the
    // player asks and compared as a difference of one.
    const int bravosBadge = bravo.Call(GetFriendsBadgeMethod)->Count;
    game.Click("Chat");
    ASSERT_TRUE(game.PlayUntil([&] { return game.Sees("Anyone up for a race?"); }, 2));
    LongPressMessage(game, "Anyone up for a race?");
    game.Submit("View profile");
    // The reference is kept for the whole test; later sections check that this same card runs
    // again when a row or an avatar is clicked.
    const UserInfoForm& card = *FindComponent<UserInfoForm>();
    EXPECT_TRUE(game.Sees("Bravo Brightmane") && game.Sees("No friends in common yet"));
    EXPECT_EQ(CardButtons(card), Texts{"add"});
    game.Snap("friends_card_stranger");
    game.Submit("Add friend");
    EXPECT_EQ(CardButtons(card), Texts{}) << "waiting for Bravo";
    EXPECT_EQ(bravo.Call(GetFriendsBadgeMethod)->Count, bravosBadge + 1);
    game.Submit("UserInfoForm/Close");
    game.Submit("ChatWindow/Close");
    ASSERT_TRUE(bravo.Call(AcceptFriendRequestMethod, FunctionFriendsRequest{{}, self.id}));

    // Cora asks the player, who accepts in the REQUESTED tab.
    const TestPlayer cora = Rider(game, "Cora Cloudhoof");
    ASSERT_TRUE(cora.Call(SendFriendRequestMethod, FunctionFriendsRequest{{}, self.id}));
    ASSERT_TRUE(game.PlayUntil([&] { return shows() == "1"; }, 1.2f)) << "within a second, by its polling";
    game.Submit("Icons/Friends");
    EXPECT_TRUE(game.Sees("Bravo Brightmane")) << "the FRIENDS tab";
    game.Submit("REQUESTED");
    EXPECT_TRUE(game.Sees("Cora Cloudhoof") && game.Sees("Online"));
    EXPECT_TRUE(RowOf(cora.id).Avatar->OnlineImage->Object().IsActive());
    game.Snap("friends_requested");
    game.Submit("Accept");
    EXPECT_TRUE(game.Sees("Nobody is asking right now")) << "the accepted request leaves the tab";
    // No further wait stands between accepting and this check, so the badge has to fall with the
    // accept itself.
    EXPECT_EQ(shows(), "none");
    game.Submit("ONLINE");
    EXPECT_TRUE(game.Sees("Cora Cloudhoof") && game.Sees("Bravo Brightmane"));
    // The friendship is read from Cora's side as well, since accepting must enter it for both.
    EXPECT_EQ(Ids(cora, GetFriendsListMethod), Texts{self.id});

    // Dora, a friend of Bravo's, asks too: her card shows whom they share, and Decline there drops the request.
    const TestPlayer dora = Rider(game, "Dora Dapple");
    // The operator names the acting player, Dora, in the first braces; riders leave them empty
    // when they act for themselves. The forced friendship gives Dora and the player Bravo in
    // common.
    ASSERT_TRUE(game.NewOperator().Call(ForceAddFriendMethod, FunctionFriendsRequest{{dora.id}, bravo.id}));
    ASSERT_TRUE(dora.Call(SendFriendRequestMethod, FunctionFriendsRequest{{}, self.id}));
    game.Submit("REQUESTED");
    // The click lands on the parent of the name label, away from the avatar, which gets its own
    // check later.
    ClickOn(game, *RowOf(dora.id).DisplayName->Object().Parent());
    EXPECT_TRUE(card.IsRunning()) << "the row opens the card";
    EXPECT_EQ(CardButtons(card), Texts{"decline"});
    EXPECT_TRUE(game.Sees("Friends you share") && game.Widget("SharedFriends").FindDescendant("SharedFriendUI"));
    game.Snap("friends_card_shared");
    game.Submit("Decline");
    // With the request gone the two are strangers again, so the card offers "add" as it did for
    // Bravo at first.
    EXPECT_EQ(CardButtons(card), Texts{"add"});
    game.Submit("UserInfoForm/Close");
    EXPECT_TRUE(game.Sees("Nobody is asking right now"));
    EXPECT_EQ(Ids(dora, GetFriendsListMethod), Texts{bravo.id}) << "no friend of the player";

    // A request declined in its tab.
    const TestPlayer ezra = Rider(game, "Ezra Eastwind");
    ASSERT_TRUE(ezra.Call(SendFriendRequestMethod, FunctionFriendsRequest{{}, self.id}));
    // The window still stands on REQUESTED from the section before, so going to FRIENDS and back
    // makes it show the tab anew, with Ezra's request.
    game.Submit("FRIENDS");
    game.Submit("REQUESTED");
    game.Submit("Decline");
    EXPECT_TRUE(game.Sees("Nobody is asking right now"));
    EXPECT_FALSE(ezra.Call(CheckFriendshipMethod, FunctionFriendsRequest{{}, self.id})->WaitForProfileAccept);

    // A friend who rode 30 hours ago.
    game.Service().Administer([&](server::Call& call) {
        // Both times move into the past, because Rider set Cora online for an hour ahead. Thirty
        // hours are one full day and six hours, shown as "1d".
        call.db.Execute("UPDATE profiles SET last_seen = ?1, online_until = ?1 WHERE id = ?2",
                        call.now - std::chrono::hours(30), cora.id);
    });
    game.Submit("FRIENDS");
    EXPECT_TRUE(game.Sees("Last seen 1d ago"));

    // Bravo's row: Message opens the private chat in the window, and reading it clears the dialog's count.
    Say(bravo, PrivateChatID(bravo.id, self.id), "Race you to the peak!", self.id);
    // Asks the server for the player's dialog count, so the checks do not depend on what a widget
    // shows.
    const auto unread = [&] { return self.Call(GetDialogBadgeMethod)->Count; };
    EXPECT_EQ(unread(), 1);
    // Cora's row stands on the same tab, so the button is looked up inside Bravo's row and not by
    // its name alone.
    ClickOn(game, *RowOf(bravo.id).Object().FindChild("Message"));
    ASSERT_TRUE(game.PlayUntil([&] { return game.Sees("Race you to the peak!"); }, 2));
    EXPECT_FALSE(game.Sees("Cora Cloudhoof")) << "the chat stands in place of the tab";
    EXPECT_EQ(FindComponent<FriendsWindow>()->ChatTitle->PlainText(), "Bravo Brightmane");
    EXPECT_FALSE(FindComponents<BubbleChatMessage>().empty()) << "in bubbles";
    game.Settle();
    EXPECT_EQ(unread(), 0) << "opening it clears the count";
    game.TypeInto("Write a message", "You're on");
    game.Click("Send");
    ASSERT_TRUE(game.PlayUntil([&] { return game.Sees("You're on"); }, 2));
    // This message comes while the chat is open, after the first count was cleared; leaving the
    // chat has to clear it too.
    Say(bravo, PrivateChatID(bravo.id, self.id), "Go!", self.id);
    ASSERT_TRUE(game.PlayUntil([&] { return game.Sees("Go!"); }, 2));
    game.Snap("friends_private_chat");
    game.Submit("Back");
    game.Settle();
    EXPECT_EQ(unread(), 0) << "leaving clears what came while it was open";
    EXPECT_TRUE(game.Sees("Cora Cloudhoof")) << "back on the FRIENDS tab";
    // Each chat view in the scene is checked, since one left initialised would keep polling after
    // the chat has closed.
    for (const ChatView* view : FindComponents<ChatView>()) EXPECT_FALSE(view->IsInited()) << "no poll follows";

    // Cora's avatar opens her card, where Remove friend ends it for both.
    ClickOn(game, RowOf(cora.id).Avatar->Object());
    EXPECT_TRUE(card.IsRunning()) << "the avatar opens the card";
    EXPECT_EQ(CardButtons(card), Texts{"remove"});
    game.Submit("Remove friend");
    EXPECT_EQ(CardButtons(card), Texts{"add"});
    // The removal is checked from both ends: Cora's list becomes empty, while the player keeps
    // Bravo.
    EXPECT_TRUE(Ids(cora, GetFriendsListMethod).empty());
    EXPECT_EQ(Ids(self, GetFriendsListMethod), Texts{bravo.id});
    game.Submit("UserInfoForm/Close");

    // ONLINE is chosen just before closing because the section above ended on FRIENDS; reopening
    // there would show that the choice was lost.
    game.Submit("ONLINE");
    game.Submit("FriendsWindow/Close");
    game.Submit("Icons/Friends");
    EXPECT_EQ(game.Widget("FriendsWindow").Require<FriendsWindow>().CurrentTab, FriendsTabTitle::ONLINE)
        << "it reopens on the tab last chosen";
    EXPECT_TRUE(game.Sees("Bravo Brightmane"));
    // Cora is missing for two reasons: she is no longer a friend, and her online time was moved
    // into the past.
    EXPECT_FALSE(game.Sees("Cora Cloudhoof"));
}

}  // namespace
}  // namespace vq
