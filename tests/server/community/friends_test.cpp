/*
 * Exercises friend requests, friendships and their limits through the calls a client makes. The
 * Friends helper wraps a player and makes the common calls in that player's name, while an
 * operator's ForceAddFriend builds friendships directly where asking and accepting would only be
 * setup. Refusals are checked by their error code and, in one test, by an unchanged database dump.
 * The last tests cover what account deletion removes and how demo riders greet new accounts.
 */
#include <gmock/gmock.h>

#include <set>

#include "protocol/accounts/account.h"
#include "protocol/community/friends.h"
#include "server/cloud/community/demo.h"
#include "support/test_cloud.h"

namespace vq {
namespace {

using namespace ServerFunctions;

// Speaks for one player and holds only a reference, so the player must outlive it. Wrapping a
// temporary, as in Friends{cloud.NewPlayer()}.Ask(ann), works because the call ends within the
// same expression.
struct Friends {
    const TestPlayer& player;

    // Hands back the whole outcome, so a test can assert success or read the rule that refused it.
    Outcome<FunctionFriendRequestResult> Ask(const TestPlayer& other) const {
        return player.Call(SendFriendRequestMethod, FunctionFriendsRequest{{}, other.id});
    }
    Outcome<FunctionFriendRequestResult> Accept(const TestPlayer& other) const {
        return player.Call(AcceptFriendRequestMethod, FunctionFriendsRequest{{}, other.id});
    }
    // Dereferences the answer and so needs a call that succeeds. Checking oneself is refused,
    // which is why that case below calls the method directly.
    FunctionCheckFriendshipResult Check(const TestPlayer& other) const {
        return *player.Call(CheckFriendshipMethod, FunctionFriendsRequest{{}, other.id});
    }
    // An empty ID asks for the caller's own list.
    std::vector<std::string> List(const std::string& of = {}) const {
        std::vector<std::string> ids;
        const auto list = player.Call(GetFriendsListMethod, FunctionGetFriendsListRequest{{of}});
        for (const auto& [id, entity] : list->Profiles) ids.push_back(id);
        return ids;
    }
    int Badge() const { return player.Call(GetFriendsBadgeMethod)->Count; }
};

TEST(ServerFriends, ARequestAcceptedMakesFriendsBothWaysAndARemovalEndsItForBoth) {
    TestCloud cloud;
    const TestPlayer ann = cloud.NewPlayer(), bob = cloud.NewPlayer();
    const Friends a{ann}, b{bob};
    ASSERT_TRUE(a.Ask(bob));
    // The two sides see one request through different flags: the sender waits for an answer, the
    // receiver has it in the request list.
    EXPECT_TRUE(a.Check(bob).WaitForProfileAccept && !a.Check(bob).IsFriend);
    EXPECT_TRUE(b.Check(ann).IsInRequestList);
    EXPECT_EQ(b.Badge(), 1);
    const auto requested = bob.Call(GetRequestedFriendsListMethod,
                                    FunctionGetFriendsListRequest{{}, {.LoadAvatar = true, .LoadOnlineStatus = true}});
    ASSERT_EQ(requested->Profiles.size(), 1u);
    EXPECT_TRUE(requested->Profiles.Find(ann.id)->OnlineStatus.has_value()) << "as the constraints ask";
    // Max here is the limit on waiting requests, not the one on friends.
    EXPECT_EQ(requested->Max, FriendsMetaData::MAX_REQUESTED_DEFAULT);

    ASSERT_TRUE(b.Accept(ann));
    EXPECT_EQ(b.Badge(), 0);
    EXPECT_EQ(a.List(), std::vector{bob.id});
    EXPECT_EQ(b.List(), std::vector{ann.id});
    EXPECT_EQ(b.List(ann.id), std::vector{bob.id}) << "anyone's list may be read";
    EXPECT_TRUE(a.Check(bob).IsFriend && b.Check(ann).IsFriend);

    // Bob removes the friendship although Ann asked for it, so either side may end it.
    ASSERT_TRUE(bob.Call(RemoveFriendMethod, FunctionFriendsRequest{{}, ann.id}));
    EXPECT_TRUE(a.List().empty() && b.List().empty());

    // A removed friendship leaves nothing behind that blocks a new request. This one is declined,
    // which must clear the flags of both sides.
    ASSERT_TRUE(a.Ask(bob));
    ASSERT_TRUE(bob.Call(DeclineFriendRequestMethod, FunctionFriendsRequest{{}, ann.id}));
    EXPECT_FALSE(a.Check(bob).WaitForProfileAccept || b.Check(ann).IsInRequestList);
    EXPECT_THAT(LedgerFaults(cloud.service), testing::IsEmpty());
}

TEST(ServerFriends, RefusalsChangeNothing) {
    TestCloud cloud;
    const TestPlayer ann = cloud.NewPlayer(), bob = cloud.NewPlayer(), cid = cloud.NewPlayer(), dee = cloud.NewPlayer();
    const Friends a{ann}, c{cid};
    // Sets up one relation of each kind for the cases below: Ann waits for Bob, Cid waits for Ann,
    // and Dee is Ann's friend already.
    ASSERT_TRUE(a.Ask(bob));
    ASSERT_TRUE(c.Ask(ann));
    ASSERT_TRUE(cloud.NewOperator().Call(ForceAddFriendMethod, FunctionFriendsRequest{{ann.id}, dee.id}));
    // Takes the method as a parameter, so one helper serves sending, accepting, declining and
    // removing. It keeps only the rule that was broken, which is empty when the call succeeds.
    const auto send = [&](const TestPlayer& from, const auto& call, const std::string& to) {
        return from.Call(call, FunctionFriendsRequest{{}, to}).Rule();
    };
    // Has to follow the setup and precede the array, whose initializers make the calls.
    const std::string before = cloud.Dump();
    const struct {
        const char* what;
        std::optional<ErrorCode> rule;
    } cases[] = {
        {"to oneself", send(ann, SendFriendRequestMethod, ann.id)},
        {"to nobody", send(ann, SendFriendRequestMethod, "0123456789abcdef")},
        {"again", send(ann, SendFriendRequestMethod, bob.id)},
        {"against one received", send(ann, SendFriendRequestMethod, cid.id)},
        {"to a friend", send(ann, SendFriendRequestMethod, dee.id)},
        {"accepting without a request", send(bob, AcceptFriendRequestMethod, dee.id)},
        {"accepting one's own request", send(ann, AcceptFriendRequestMethod, bob.id)},
        {"declining without a request", send(dee, DeclineFriendRequestMethod, bob.id)},
        {"removing a stranger", send(ann, RemoveFriendMethod, bob.id)},
        {"checking oneself", ann.Call(CheckFriendshipMethod, FunctionFriendsRequest{{}, ann.id}).Rule()},
    };
    // An empty rule never equals an error code, so a call that wrongly succeeded fails here as
    // well.
    for (const auto& c : cases) EXPECT_EQ(c.rule, ErrorCode::INVALID_INPUT) << c.what;
    // This refusal concerns rights rather than input, hence the service code instead of the rule.
    EXPECT_EQ(ann.Call(ForceAddFriendMethod, FunctionFriendsRequest{{}, bob.id}).Code(), ServiceCode::NotAuthorized);
    EXPECT_EQ(cloud.Dump(), before);
}

TEST(ServerFriends, TheListsAreBoundedAsTheTitleSays) {
    // The first round leaves the title's settings alone and meets the default limit; the second
    // raises the limit to the highest allowed.
    for (const int most : {FriendsMetaData::MAX_FRIEND_DEFAULT, FriendsMetaData::MAX_FRIEND_VALUE}) {
        SCOPED_TRACE(most);
        TestCloud cloud([&](server::Features& title) {
            // Asks for 5000 of each, which Effective cuts to the maximum, so the loop below fills
            // 800 places rather than 5000.
            if (most == FriendsMetaData::MAX_FRIEND_VALUE) title.Provide(FriendsMetaData{5000, 5000}.Effective());
        });
        const TestPlayer ann = cloud.NewPlayer(), host = cloud.NewOperator();
        // Fills Ann's list exactly to the limit, so the next friendship is the first one too many.
        for (int i = 0; i < most; ++i)
            ASSERT_TRUE(host.Call(ForceAddFriendMethod, FunctionFriendsRequest{{ann.id}, cloud.NewPlayer().id}));
        const TestPlayer one = cloud.NewPlayer();
        EXPECT_EQ(Friends{ann}.Ask(one).Rule(), ErrorCode::FRIENDS_LIMIT_REACHED);
        // A full friends list does not stop others from asking. The limit is met only when Ann
        // accepts.
        ASSERT_TRUE(Friends{one}.Ask(ann));
        EXPECT_EQ(Friends{ann}.Accept(one).Rule(), ErrorCode::FRIENDS_LIMIT_REACHED) << "no room on the accepting side";
        EXPECT_EQ(ann.Call(GetFriendsListMethod, FunctionGetFriendsListRequest{})->Max, most);
    }
    TestCloud cloud;
    const TestPlayer ann = cloud.NewPlayer();
    // Each request comes from a new player, since asking twice is refused. With the default of 20,
    // the asker after the loop is the twenty-first.
    for (int i = 0; i < FriendsMetaData::MAX_REQUESTED_DEFAULT; ++i) ASSERT_TRUE(Friends{cloud.NewPlayer()}.Ask(ann));
    EXPECT_EQ(Friends{cloud.NewPlayer()}.Ask(ann).Rule(), ErrorCode::FRIENDS_LIMIT_REACHED) << "too many waiting";
}

TEST(ServerFriends, TheTitleLimitsFallBackToTheDefaultsAndStopAtTheMost) {
    const struct {
        // Each pair is friends, then requests. Zero and negative values fall back to the defaults,
        // 801 and 201 are cut to 800 and 200, and values in range such as 5 and 6 stay as they
        // are.
        FriendsMetaData title, effective;
    } cases[] = {{{0, -3}, {80, 20}}, {{801, 201}, {800, 200}}, {{5, 6}, {5, 6}}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.title.Effective().MaxFriend, c.effective.MaxFriend);
        EXPECT_EQ(c.title.Effective().MaxRequested, c.effective.MaxRequested);
    }
}

TEST(ServerFriends, SharedFriendsAreThoseOfBoth) {
    TestCloud cloud;
    const TestPlayer ann = cloud.NewPlayer(), bob = cloud.NewPlayer(), host = cloud.NewOperator();
    // ASSERT_TRUE returns only from the lambda, which therefore has to return void.
    const auto befriend = [&](const TestPlayer& one, const std::string& other) {
        ASSERT_TRUE(host.Call(ForceAddFriendMethod, FunctionFriendsRequest{{one.id}, other}));
    };
    const auto shared = [&] {
        return ann.Call(GetSharedFriendsMethod, FunctionGetSharedFriendsRequest{{{}, {}}, bob.id})->Profiles.size();
    };
    EXPECT_EQ(shared(), 0u);
    for (int i = 0; i < 3; ++i) {
        const std::string both = cloud.NewPlayer().id;
        befriend(ann, both);
        befriend(bob, both);
    }
    // One friend apiece that the other lacks: both now have four friends and share three, so an
    // answer of either full list or of the union, five, would fail.
    befriend(ann, cloud.NewPlayer().id);
    befriend(bob, cloud.NewPlayer().id);
    EXPECT_EQ(shared(), 3u);
    // The shared list reports no limit of its own.
    EXPECT_EQ(ann.Call(GetSharedFriendsMethod, FunctionGetSharedFriendsRequest{{{}, {}}, bob.id})->Max, 0);
}

TEST(ServerFriends, FriendshipsGoWithAnAccount) {
    TestCloud cloud;
    const TestPlayer ann = cloud.NewPlayer(), bob = cloud.NewPlayer(), cid = cloud.NewPlayer();
    // Gives Ann both a friendship and a waiting request before her account is deleted.
    ASSERT_TRUE(cloud.NewOperator().Call(ForceAddFriendMethod, FunctionFriendsRequest{{ann.id}, bob.id}));
    ASSERT_TRUE(Friends{cid}.Ask(ann));
    ASSERT_TRUE(ann.Call(DeleteMasterPlayerAccountMethod));
    EXPECT_TRUE(Friends{bob}.List().empty());
    EXPECT_EQ(Friends{cid}.List().size(), 0u);
    EXPECT_FALSE(Friends{cid}.Check(bob).WaitForProfileAccept);
}

TEST(ServerFriends, TheDemoRidersAreFriendsAndEachNewPlayerFindsARequestFromOne) {
    TestCloud cloud;
    const TestPlayer before = cloud.NewPlayer();
    cloud.service.Administer(server::SeedDemo);
    // The second seeding must add nothing; the friend counts below would reveal doubled riders or
    // friendships.
    cloud.service.Administer(server::SeedDemo);
    EXPECT_EQ(Friends{before}.Badge(), 0) << "only accounts made after the seeding";
    size_t riders = 0;
    cloud.service.Administer(
        [&](server::Call& call) { riders = *call.db.One<int>("SELECT count(*) FROM demo_riders"); });
    // The loop below expects four different askers, which needs at least four riders.
    ASSERT_GE(riders, 4u);

    std::set<std::string> askers;
    for (int i = 0; i < 4; ++i) {
        const TestPlayer newcomer = cloud.NewPlayer();
        const auto asked = newcomer.Call(GetRequestedFriendsListMethod, FunctionGetFriendsListRequest{});
        ASSERT_EQ(asked->Profiles.size(), 1u);
        const auto& [rider, profile] = *asked->Profiles.begin();
        askers.insert(rider);
        // Any player may read a rider's list, so the older account does it here.
        const auto theirs = before.Call(GetFriendsListMethod, FunctionGetFriendsListRequest{{rider}});
        EXPECT_EQ(theirs->Profiles.size(), riders - 1) << profile.DisplayName << " is a friend of every other rider";
        // Only the first newcomer accepts, and only after the count above. Accepting gives that
        // rider one friend more, so the count of riders - 1 would no longer hold for that rider.
        if (i > 0) continue;
        ASSERT_TRUE(newcomer.Call(AcceptFriendRequestMethod, FunctionFriendsRequest{{}, rider}));
        EXPECT_EQ(Friends{newcomer}.List(), std::vector{rider});
    }
    // The set drops repeats, so four entries mean that no rider asked twice.
    EXPECT_EQ(askers.size(), 4u) << "each rider in turn";
}

}  // namespace
}  // namespace vq
