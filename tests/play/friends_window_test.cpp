#include "game/community/friends/friends_window.h"
#include "game/community/friends/friends_badge.h"
#include "protocol/accounts/account.h"
#include "protocol/community/friends.h"
#include "support/online_game.h"

namespace vq {
namespace {

using namespace ServerFunctions;

TEST(FriendsWindow, ARequestIsAcceptedFromItsTabAndTheBadgeFollowsByItsPolling) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    const auto& badge = *game.Widget("Icons/Friends").GetInChildren<FriendsBadge>(Inactive::Include);
    const auto shows = [&] { return badge.Back->IsActiveSelf() ? badge.Count->PlainText() : "none"; };
    EXPECT_EQ(shows(), "none");

    const TestPlayer bob = game.NewPlayer();
    const std::string name = "Bravo Brightmane";
    ASSERT_TRUE(bob.Call(UpdateProfileDisplayNameMethod, FunctionUpdateDisplayNameRequest{{}, name}));
    ASSERT_TRUE(bob.Call(UpdateProfileOnlineStateMethod, FunctionUpdateOnlineRequest{{}, 3'600'000}));
    ASSERT_TRUE(bob.Call(SendFriendRequestMethod, FunctionFriendsRequest{{}, game.Self().id}));
    ASSERT_TRUE(game.PlayUntil([&] { return shows() == "1"; }, 1.5f)) << "within a second, by its polling";

    game.Submit("Icons/Friends");
    EXPECT_TRUE(game.Sees("No friends yet"));
    game.Submit("REQUESTED");
    EXPECT_TRUE(game.Sees(name));
    EXPECT_TRUE(game.Sees("Online"));
    game.Snap("friends_requested");
    game.Submit("Accept");
    EXPECT_TRUE(game.Sees("Nobody is asking right now")) << "the accepted request leaves the tab";
    EXPECT_EQ(shows(), "none");

    game.Submit("FRIENDS");
    EXPECT_TRUE(game.Sees(name));
    game.Submit("ONLINE");
    game.Snap("friends_online");
    game.Submit("REQUESTED");
    game.Submit("FriendsWindow/Close");
    game.Submit("Icons/Friends");
    EXPECT_TRUE(game.Widget("FriendsWindow").Require<FriendsWindow>().CurrentTab == FriendsTabTitle::REQUESTED)
        << "it reopens on the tab last chosen";
    EXPECT_TRUE(game.Sees("Nobody is asking right now"));
}

}  // namespace
}  // namespace vq
