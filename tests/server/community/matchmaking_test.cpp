/*
 * Tests matchmaking by creating tickets for players, moving the cloud's clock and reading tickets
 * and matches back. A ticket starts out waiting and ends up matched or cancelled; the tests follow
 * it by the id that Create returns, and a matched one leads to its match through MatchId. Older
 * tickets come first in a match, so the order of creation decides the expected members and teams.
 */
#include <gmock/gmock.h>

#include "protocol/accounts/levels.h"
#include "protocol/community/matchmaking.h"
#include "protocol/constants.h"
#include "support/test_cloud.h"

namespace vq {
namespace {

using namespace ServiceCalls;
using namespace std::chrono_literals;

EntityKey EntityOf(const TestPlayer& player) {
    return {player.id, std::string(QuobConstants::EntityPlayerType)};
}

struct Queue {
    // A reference, so the player must outlive the Queue.
    const TestPlayer& player;
    std::string name = "Duel";

    // The attributes travel as JSON text inside the request. giveUp is in seconds, and the calling
    // player is named as the creator, with no other members.
    Outcome<CreateMatchmakingTicketResult> Create(QuobPlayerAttributes attributes = {}, int giveUp = 120) const {
        return player.Call(CreateMatchmakingTicket,
                           CreateMatchmakingTicketRequest{
                               {EntityOf(player), {ToJson(attributes).Text()}}, giveUp, std::nullopt, name});
    }
    // Dereferences the answer, so it suits only tickets that exist. Where a missing one is
    // expected, the test makes the call itself and looks at the code.
    GetMatchmakingTicketResult Read(const std::string& ticket) const {
        return *player.Call(GetMatchmakingTicket, GetMatchmakingTicketRequest{ticket, name});
    }
    Outcome<FunctionEmptyResult> Cancel() const {
        return player.Call(CancelAllMatchmakingTicketsForPlayer,
                           CancelAllMatchmakingTicketsForPlayerRequest{EntityOf(player), name});
    }
    GetMatchResult Match(const std::string& match) const {
        return *player.Call(ServerFunctions::GetMatchMethod, FunctionMatchRequest{{}, name, match});
    }
};

// The data object is JSON held as text, so it has to be parsed before the profile id can be read.
std::string ProfileIn(const MatchmakingPlayer& member) {
    return FromJson<QuobPlayerAttributes>(Json::Parse(member.Attributes.EscapedDataObject)).ProfileID;
}

TEST(ServerMatchmaking, TwoDuelTicketsMatchAndEachPlayerStandsAsThemselves) {
    TestCloud cloud;
    const TestPlayer ann = cloud.NewPlayer(), bob = cloud.NewPlayer();
    const Queue a{ann}, b{bob};
    const auto first = a.Create({.ProfileID = bob.id});  // Claims to be bob.
    ASSERT_TRUE(first);
    EXPECT_EQ(a.Read(first->TicketId).Status, TicketStatus::WaitingForMatch);
    const auto second = b.Create();
    ASSERT_TRUE(second);

    const auto mine = a.Read(first->TicketId), theirs = b.Read(second->TicketId);
    EXPECT_EQ(mine.Status, TicketStatus::Matched);
    EXPECT_EQ(theirs.Status, TicketStatus::Matched);
    EXPECT_EQ(mine.MatchId, theirs.MatchId);
    const GetMatchResult match = b.Match(mine.MatchId);
    ASSERT_EQ(match.Members.size(), 2u);
    EXPECT_EQ(match.Members[0].Entity.Id, ann.id) << "the oldest first";
    EXPECT_EQ(ProfileIn(match.Members[0]), ann.id) << "the service writes the caller's own id";
    EXPECT_EQ(ProfileIn(match.Members[1]), bob.id);
    // Bob sent no level. The service fills it in as text, and it can be checked against ann's
    // because both are new players on the same level.
    EXPECT_EQ(FromJson<QuobPlayerAttributes>(Json::Parse(match.Members[1].Attributes.EscapedDataObject)).LevelEquality,
              std::to_string(ann.Call(ServerFunctions::GetProfileExperienceMethod)->CurrentLevel));

    ASSERT_TRUE(a.Cancel());
    EXPECT_EQ(a.Read(first->TicketId).Status, TicketStatus::Matched) << "a matched ticket stays matched";
}

TEST(ServerMatchmaking, ATicketIsGivenUpOrCancelledAndANewOneReplacesTheWaitingOne) {
    TestCloud cloud;
    const TestPlayer ann = cloud.NewPlayer(), bob = cloud.NewPlayer();
    const Queue a{ann};
    EXPECT_TRUE(a.Cancel()) << "with nothing to cancel";
    // Gives up after 10 seconds: at 9 it still waits, and at exactly 10 it is cancelled.
    const std::string lone = a.Create({}, 10)->TicketId;
    cloud.clock.Advance(9s);
    EXPECT_EQ(a.Read(lone).Status, TicketStatus::WaitingForMatch);
    cloud.clock.Advance(1s);
    EXPECT_EQ(a.Read(lone).Status, TicketStatus::Canceled);
    EXPECT_EQ(a.Read(lone).CancellationReasonString, "Timeout");
    // Two tickets in a row from one player in one queue: the second cancels the first, and they
    // are not matched with each other.
    const std::string old = a.Create()->TicketId;
    const std::string replacing = a.Create()->TicketId;
    EXPECT_EQ(a.Read(old).Status, TicketStatus::Canceled);
    ASSERT_TRUE(a.Cancel());
    EXPECT_EQ(a.Read(replacing).Status, TicketStatus::Canceled);
    // Had one of ann's tickets still been waiting, this one would have found a partner.
    const std::string late = Queue{bob}.Create()->TicketId;
    EXPECT_EQ(Queue{bob}.Read(late).Status, TicketStatus::WaitingForMatch) << "cancelled tickets match nobody";

    // By now the ticket is no longer reported as cancelled but as not found at all.
    cloud.clock.Advance(25h);
    ASSERT_TRUE(Queue{bob}.Create());
    EXPECT_EQ(bob.Call(GetMatchmakingTicket, GetMatchmakingTicketRequest{late, "Duel"}).Code(),
              ServiceCode::TicketNotFound)
        << "gone after a day";
}

TEST(ServerMatchmaking, RulesDecideWhoMeetsAndTeamsFillInTurn) {
    TestCloud cloud;
    std::vector<TestPlayer> riders;
    for (int i = 0; i < 5; ++i) riders.push_back(cloud.NewPlayer());
    const auto four = [&](int rider, const std::string& text, double value) {
        return Queue{riders[rider], "Four riders"}
            .Create({.MatchmakingStringEquality = text, .ValueDifference = value})
            ->TicketId;
    };
    // Declared in this order so that t0 is the oldest. Measured from rider 0's value of 1, rider 3
    // is 2 away and fits, while rider 2 is 3 away and does not.
    const std::string t0 = four(0, "val", 1), t1 = four(1, "other", 1), t2 = four(2, "val", 4), t3 = four(3, "val", 3);
    const Queue q0{riders[0], "Four riders"};
    EXPECT_EQ(q0.Read(t0).Status, TicketStatus::WaitingForMatch) << "fewer than four, and not yet patient";
    // After 20 seconds the queue accepts fewer than four. Rider 2 is only 1 away from rider 3, yet
    // stays out because of the distance to rider 0.
    cloud.clock.Advance(20s);
    const auto matched = q0.Read(t0);
    ASSERT_EQ(matched.Status, TicketStatus::Matched);
    std::vector<std::string> members;
    for (const auto& member : q0.Match(matched.MatchId).Members) members.push_back(member.Entity.Id);
    EXPECT_EQ(members, (std::vector{riders[0].id, riders[3].id})) << "rider 1 says another text, rider 2 is 3 apart";
    EXPECT_EQ((Queue{riders[2], "Four riders"}.Read(t2).Status), TicketStatus::WaitingForMatch);
    EXPECT_EQ((Queue{riders[1], "Four riders"}.Read(t1).Status), TicketStatus::WaitingForMatch);

    // Starts at rider 1, so tickets[0] is that rider's. Four tickets fill this queue, and no
    // waiting is needed.
    std::vector<std::string> tickets;
    for (int i = 1; i < 5; ++i) tickets.push_back(Queue{riders[i], "Two by two"}.Create()->TicketId);
    const Queue teams{riders[1], "Two by two"};
    const auto teamed = teams.Read(tickets[0]);
    ASSERT_EQ(teamed.Status, TicketStatus::Matched);
    std::vector<std::string> assigned;
    for (const auto& member : teams.Match(teamed.MatchId).Members) assigned.push_back(member.TeamId);
    EXPECT_EQ(assigned, (std::vector<std::string>{"Red", "Blue", "Red", "Blue"}));
}

TEST(ServerMatchmaking, HostileTicketsChangeNothing) {
    TestCloud cloud;
    const TestPlayer ann = cloud.NewPlayer(), bob = cloud.NewPlayer();
    // Bob waits in Duel throughout, so a ticket wrongly accepted from ann could meet a partner,
    // and the dump would show the change.
    const std::string bobs = Queue{bob}.Create()->TicketId;
    const std::string before = cloud.Dump();
    // Takes the raw parts of a request, because Queue can only send the caller's own entity and no
    // members. Each case below spoils one part and keeps the rest valid.
    const auto create = [&](EntityKey creator, std::optional<std::vector<EntityKey>> members, int giveUp,
                            const std::string& queue = "Duel", const std::string& attributes = "{}") {
        return ann
            .Call(CreateMatchmakingTicket,
                  CreateMatchmakingTicketRequest{{creator, {attributes}}, giveUp, members, queue})
            .Code();
    };
    const struct {
        const char* what;
        ServiceCode code;
    } cases[] = {
        {"for another entity", create(EntityOf(bob), {}, 60)},
        {"of another type", create({ann.id, "title"}, {}, 60)},
        {"with members", create(EntityOf(ann), std::vector{EntityOf(bob)}, 60)},
        {"waiting for nothing", create(EntityOf(ann), {}, 0)},
        {"waiting too long", create(EntityOf(ann), {}, 3601)},
        {"in no queue", create(EntityOf(ann), {}, 60, "Nowhere")},
        {"with attributes that are no object", create(EntityOf(ann), {}, 60, "Duel", "[1]")},
        {"cancelling another's", ann.Call(CancelAllMatchmakingTicketsForPlayer,
                                          CancelAllMatchmakingTicketsForPlayerRequest{EntityOf(bob), "Duel"})
                                     .Code()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(c.code, ServiceCode::None);
    }
    // Bob's ticket does exist, but ann gets the same answer as for a missing one.
    EXPECT_EQ(ann.Call(GetMatchmakingTicket, GetMatchmakingTicketRequest{bobs, "Duel"}).Code(),
              ServiceCode::TicketNotFound)
        << "another's ticket";
    EXPECT_EQ(
        ann.Call(ServerFunctions::GetMatchmakingQueueMethod, FunctionMatchmakingQueueRequest{{}, "Nowhere"}).Rule(),
        ErrorCode::INVALID_INPUT);
    EXPECT_EQ(cloud.Dump(), before);

    const auto queues = ann.Call(ServerFunctions::GetMatchmakingListMethod);
    ASSERT_EQ(queues->MatchMakingQueues.size(), 3u);
    EXPECT_EQ(queues->MatchMakingQueues[2].Teams.size(), 2u);
}

}  // namespace
}  // namespace vq
