/*
 * Checks the friends module against the service: the order of its events, the profile details that
 * its lists load, and the limit that they report. Other players and an operator call the service
 * directly to create requests and friendships, and the module's answers are then compared with
 * them. For the limit, OverstatingLine wraps the transport and rewrites the friends lists on their
 * way back, so that the module's own handling can be told from the service's number.
 */
#include "game/accounts/profile_config_data.h"
#include "game/community/friends/quob_friends_module.h"
#include "protocol/json_plugin.h"
#include "protocol/wire.h"
#include "support/online_game.h"

namespace vq {
namespace {

using Texts = std::vector<std::string>;
using namespace ServerFunctions;

TEST(FriendsModule, AcceptingHeraldsTheNewFriendBeforeTheCallerHears) {
    SignedInGame game;
    IFriends& friends = QuobModule::Get<IFriends>();
    // Serves as the owner of the three subscriptions and of the callback below, and outlives the
    // calls that use it.
    const Tracked listener;
    Texts heard;
    friends.OnFriendAccepted.Add(&listener, [&](const std::string& id) { heard.push_back("accepted " + id); });
    friends.OnFriendAdded.Add(&listener, [&](const std::string& id) { heard.push_back("added " + id); });
    friends.OnFriendDeclined.Add(&listener, [&](const std::string& id) { heard.push_back("declined " + id); });

    // A new account finds a demo rider's request first.
    const int waiting = game.Await<QuobBadgeResult>([&](auto done) { friends.GetFriendsBadge(done); }).Count;
    const TestPlayer bob = game.NewPlayer(), cid = game.NewPlayer();
    for (const TestPlayer* asker : {&bob, &cid})
        ASSERT_TRUE(asker->Call(SendFriendRequestMethod, FunctionFriendsRequest{{}, game.Self().id}));
    EXPECT_EQ(game.Await<QuobBadgeResult>([&](auto done) { friends.GetFriendsBadge(done); }).Count, waiting + 2);
    const auto requested =
        game.Await<QuobGetFriendsResult>([&](auto done) { friends.GetRequestedFriends(std::nullopt, done); });
    // Asserted before indexing: the earlier requests take positions 0 to waiting - 1, so Bob's is
    // at waiting and Cid's after it. With one earlier request, Bob is at 1.
    ASSERT_EQ(requested.CurrentCount, waiting + 2);
    EXPECT_EQ(requested.Friends[waiting].ProfileID, bob.id) << "in the order they asked";

    const auto accepted = game.Await<QuobActionWithFriendResult>([&](auto done) {
        // Records "done" before handing the result to the awaiting test, so the list is complete
        // when it is compared. The done callback is captured by copy because this one runs later.
        friends.AcceptFriend(bob.id, {&listener, [&heard, done](const QuobActionWithFriendResult& result) {
                                          heard.push_back("done");
                                          done(result);
                                      }});
    });
    EXPECT_EQ(accepted.FriendID, bob.id);
    EXPECT_EQ(heard, (Texts{"accepted " + bob.id, "added " + bob.id, "done"}));
    heard.clear();
    // The callback is passed unrecorded from here on, so the list holds events alone.
    game.Await<QuobActionWithFriendResult>([&](auto done) { friends.DeclineFriendRequest(cid.id, done); });
    EXPECT_EQ(heard, Texts{"declined " + cid.id});
    heard.clear();
    game.Await<QuobActionWithFriendResult>([&](auto done) { friends.RemoveFriend(bob.id, done); });
    EXPECT_TRUE(heard.empty()) << "removing raises nothing";

    // A player cannot befriend themselves, and the refusal arrives as an error code in the result.
    const auto refused =
        game.Await<QuobSendFriendsRequestResult>([&](auto done) { friends.SendFriendsRequest(game.Self().id, done); });
    EXPECT_EQ(refused.Error->QuobCode, ErrorCode::INVALID_INPUT);
}

TEST(FriendsModule, ListsComeWithAvatarsAndOnlineStatusAsConfigured) {
    SignedInGame game;
    IFriends& friends = QuobModule::Get<IFriends>();
    const QuobProfileConstraints defaults = friends.GetDefaultProfileConstraints();
    EXPECT_TRUE(defaults.LoadAvatar);
    // The online status follows the configuration, so the test compares with that setting instead
    // of a fixed value.
    EXPECT_EQ(defaults.LoadOnlineStatus, QuobScriptable::Get<ProfileConfigData>().EnableOnlineStatus);
    EXPECT_FALSE(defaults.LoadClan || defaults.LoadLevel || defaults.LoadStatistics || defaults.LoadProfileData);

    const TestPlayer bob = game.NewPlayer();
    // The operator makes the two friends directly, with no request left to accept, which the
    // friendship check at the end confirms.
    ASSERT_TRUE(game.NewOperator().Call(ForceAddFriendMethod, FunctionFriendsRequest{{game.Self().id}, bob.id}));
    // Passing no constraints must give the defaults checked above: the avatar is loaded and the
    // level is not.
    const auto list = game.Await<QuobGetFriendsResult>([&](auto done) { friends.GetFriends(std::nullopt, done); });
    ASSERT_EQ(list.CurrentCount, 1);
    EXPECT_EQ(list.MaxValue, FriendsMetaData::MAX_FRIEND_DEFAULT);
    EXPECT_TRUE(list.Friends[0].Avatar.has_value());
    EXPECT_FALSE(list.Friends[0].Level.has_value());
    const auto check = game.Await<QuobCheckFriendshipResult>([&](auto done) { friends.CheckFriendship(bob.id, done); });
    EXPECT_TRUE(check.ExistAsAcceptedFriend && !check.WaitForProfileAccept);
}

/// Says that every friends list may hold `Max` friends, whatever the service said.
class OverstatingLine : public CloudTransport {
public:
    static constexpr int Max = 37;
    explicit OverstatingLine(std::unique_ptr<CloudTransport> line) : line_(std::move(line)) {}

    void Send(int id, CloudRequest request) override {
        // An arrival is matched to its request by id, so the path is noted here for Receive to
        // tell which answers to change.
        paths_[id] = request.path;
        line_->Send(id, std::move(request));
    }
    std::vector<Arrival> Receive(bool all) override {
        std::vector<Arrival> arrivals = line_->Receive(all);
        for (Arrival& arrival : arrivals) {
            // Takes the path out and leaves an empty one. An id that was never noted also gives an
            // empty path, which matches neither method, so its answer passes through unchanged.
            const std::string path = std::exchange(paths_[arrival.id], "");
            if (path != GetSharedFriendsMethod.Path() && path != GetFriendsListMethod.Path()) continue;
            // The answer has two layers: plain JSON outside, with the friends list as compressed
            // JSON in FunctionResult. Both are unpacked to change Max and packed again in the same
            // forms, so that the client can read the result.
            auto answer = JsonPlugin::FromJson<ExecuteFunctionResult>(arrival.response.body);
            auto body = JsonPlugin::FromJsonDecompress<FunctionFriendsResult>(answer.FunctionResult);
            body.Max = Max;
            answer.FunctionResult = JsonPlugin::ToJsonCompress(body);
            arrival.response.body = JsonPlugin::ToJson(answer);
        }
        return arrivals;
    }

private:
    std::unique_ptr<CloudTransport> line_;
    std::map<int, std::string> paths_;
};

TEST(FriendsModule, SharedFriendsHaveNoLimitWhateverTheAnswerSays) {
    SignedInGame game;
    IFriends& friends = QuobModule::Get<IFriends>();
    const TestPlayer bob = game.NewPlayer(), mutual = game.NewPlayer(), host = game.NewOperator();
    // Makes mutual a friend of both the player and Bob, which is what puts them in the shared
    // list.
    for (const std::string& one : {game.Self().id, bob.id})
        ASSERT_TRUE(host.Call(ForceAddFriendMethod, FunctionFriendsRequest{{one}, mutual.id}));
    CloudClient::Current().Interpose(
        [](std::unique_ptr<CloudTransport> inner) { return std::make_unique<OverstatingLine>(std::move(inner)); });

    const auto shared = game.Await<QuobGetFriendsResult>(
        [&](auto done) { friends.GetSharedFriendsWithProfile(bob.id, std::nullopt, done); });
    ASSERT_EQ(shared.CurrentCount, 1);
    EXPECT_EQ(shared.Friends[0].ProfileID, mutual.id);
    // The altered answer says 37, so 0 shows that the module ignores the limit for shared friends.
    EXPECT_EQ(shared.MaxValue, 0);
    // Also proves that the altered limit reaches the module; otherwise the 0 above could simply be
    // the service's own number.
    const auto mine = game.Await<QuobGetFriendsResult>([&](auto done) { friends.GetFriends(std::nullopt, done); });
    EXPECT_EQ(mine.MaxValue, OverstatingLine::Max) << "the friends list takes the limit from the answer";
}

}  // namespace
}  // namespace vq
