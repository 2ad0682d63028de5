/*
 * Checks that the friends badge asks for its count about once a second, asks at once when a
 * request is accepted, and stops after it is switched off. CountingLine sits between the client
 * and its transport and counts the badge's calls as they pass. The test compares that counter and
 * the shown number before and after each action.
 */
#include "game/community/friends/friends_badge.h"
#include "game/community/friends/quob_friends_module.h"
#include "protocol/community/friends.h"
#include "support/online_game.h"

namespace vq {
namespace {

using namespace ServerFunctions;

/// Counts the badge's calls on their way to the service.
class CountingLine : public CloudTransport {
public:
    explicit CountingLine(std::unique_ptr<CloudTransport> line) : line_(std::move(line)) {}

    void Send(int id, CloudRequest request) override {
        // Only counts; the request is still forwarded, so the badge gets real answers.
        if (request.path == GetFriendsBadgeMethod.Path()) ++badgeCalls;
        line_->Send(id, std::move(request));
    }
    std::vector<Arrival> Receive(bool all) override { return line_->Receive(all); }

    int badgeCalls = 0;

private:
    std::unique_ptr<CloudTransport> line_;
};

TEST(FriendsBadge, PollsForRequestsEachSecondUntilSwitchedOff) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    FriendsBadge& badge = *game.Widget("Icons/Friends").GetInChildren<FriendsBadge>(Inactive::Include);
    // A hidden back reads as 0, whatever text the label still holds.
    const auto shown = [&] { return badge.Back->IsActiveSelf() ? std::stoi(badge.Count->PlainText()) : 0; };
    // The client takes ownership of the wrapper, so this plain pointer is only for reading the
    // counter while the client keeps it.
    CountingLine* line = nullptr;
    CloudClient::Current().Interpose([&](std::unique_ptr<CloudTransport> inner) {
        auto counting = std::make_unique<CountingLine>(std::move(inner));
        line = counting.get();
        return counting;
    });
    // Slightly more than one polling interval, so a poll has passed before the starting number is
    // read.
    game.Play(1.1f);
    const int before = shown();

    const TestPlayer bob = game.NewPlayer();
    ASSERT_TRUE(bob.Call(SendFriendRequestMethod, FunctionFriendsRequest{{}, game.Self().id}));
    ASSERT_TRUE(game.PlayUntil([&] { return shown() == before + 1; }, 1.1f)) << "within a second, by polling alone";

    const int polls = line->badgeCalls;
    game.Await<QuobActionWithFriendResult>([&](auto done) { QuobModule::Get<IFriends>().AcceptFriend(bob.id, done); });
    EXPECT_EQ(shown(), before) << "accepting clears it at once";
    EXPECT_EQ(line->badgeCalls, polls + 1) << "it asks again on the accept, not waiting for the poll";

    game.Play(3);
    // The count since the accept is its own call plus about three polls in three seconds. The
    // margin of 1 allows for where the polls fall.
    EXPECT_NEAR(line->badgeCalls - polls, 4, 1) << "about one each second";
    game.Play(0.5f);
    const int beforeOff = line->badgeCalls;
    badge.Object().SetActive(false);
    game.Play(4);
    EXPECT_EQ(line->badgeCalls, beforeOff + 1) << "the wait under way ends in one more poll, and then none";
}

}  // namespace
}  // namespace vq
