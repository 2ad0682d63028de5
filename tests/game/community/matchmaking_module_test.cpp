/*
 * Runs the matchmaking module of a signed-in player against the server and checks that only the
 * latest search counts. The tests start, replace or call off a search, let the game play on so
 * that answers come in, and compare the module's status, ticket and queue. NobodyWaits looks at
 * the same thing from the server's side, through a second player who would be matched with any
 * duel ticket left behind.
 */
#include "game/community/matchmaking/quob_matchmaking_module.h"
#include "protocol/constants.h"
#include "support/online_game.h"

namespace vq {
namespace {

using namespace std::chrono_literals;

/// Whether another player's new duel ticket still finds nobody to meet.
bool NobodyWaits(OnlineGame& game) {
    const TestPlayer other = game.NewPlayer();
    const auto ticket =
        other.Call(ServiceCalls::CreateMatchmakingTicket,
                   CreateMatchmakingTicketRequest{
                       {{other.id, std::string(QuobConstants::EntityPlayerType)}, {"{}"}}, 60, std::nullopt, "Duel"});
    const auto read =
        other.Call(ServiceCalls::GetMatchmakingTicket, GetMatchmakingTicketRequest{ticket->TicketId, "Duel"});
    const bool alone = read->Status == TicketStatus::WaitingForMatch;
    // The probe takes its own ticket back, or a later duel search in the same game could meet it.
    other.Call(
        ServiceCalls::CancelAllMatchmakingTicketsForPlayer,
        CancelAllMatchmakingTicketsForPlayerRequest{{other.id, std::string(QuobConstants::EntityPlayerType)}, "Duel"});
    return alone;
}

TEST(MatchmakingModule, AnAnswerAboutASearchThatWasCalledOffChangesNothing) {
    SignedInGame game;
    IMatchmaking& matchmaking = QuobModule::Get<IMatchmaking>();
    const Tracked listener;
    std::vector<MatchmakingStatus> heard;
    matchmaking.OnStatusChanged.Add(&listener, [&](MatchmakingStatus status) { heard.push_back(status); });

    bool found = false;
    matchmaking.FindMatch({.QueueName = "Duel"}, {&listener, [&](const QuobFindMatchResult&) { found = true; }});
    // Called in the same frame as the search, when the module has no ticket id that it could
    // cancel yet.
    matchmaking.CancelMatch("Duel");
    game.Play(1);
    game.Settle();
    // Long enough for a watch on the late ticket to report a status, had one been started.
    game.Play(8);
    EXPECT_FALSE(found) << "the search was called off before its ticket came";
    EXPECT_EQ(matchmaking.Status(), MatchmakingStatus::None);
    EXPECT_TRUE(matchmaking.ActiveTicketID().empty());
    EXPECT_TRUE(heard.empty()) << "nothing was waiting, so nothing was cancelled";
    EXPECT_TRUE(NobodyWaits(game)) << "the ticket that was made meanwhile is cancelled, not left to be matched";
}

TEST(MatchmakingModule, ANewSearchReplacesTheRunningOneAndItsWatch) {
    SignedInGame game;
    IMatchmaking& matchmaking = QuobModule::Get<IMatchmaking>();
    const auto first =
        game.Await<QuobFindMatchResult>([&](auto done) { matchmaking.FindMatch({.QueueName = "Duel"}, done); });
    ASSERT_TRUE(first.IsSuccess);
    EXPECT_EQ(matchmaking.Status(), MatchmakingStatus::CreateTicket);
    EXPECT_TRUE(first.Queue.IsDuel());
    // The duel search is still running here and nobody cancels it: FindMatch itself has to drop
    // the old ticket.
    const auto second = game.Await<QuobFindMatchResult>(
        [&](auto done) { matchmaking.FindMatch({.QueueName = "Four riders", .StringEqualityValue = "val"}, done); });
    ASSERT_TRUE(second.IsSuccess);
    EXPECT_EQ(matchmaking.ActiveQueue(), "Four riders");
    EXPECT_EQ(matchmaking.ActiveTicketID(), second.TicketID);
    EXPECT_TRUE(second.Queue.IsStringEquality && second.Queue.IsValueDifference && !second.Queue.IsLevelEquality);
    // The status was CreateTicket right after the first answer; it moves on to WaitingForMatch
    // only as the game plays.
    game.Play(7);
    EXPECT_EQ(matchmaking.Status(), MatchmakingStatus::WaitingForMatch);
    EXPECT_TRUE(NobodyWaits(game)) << "the duel ticket went with the new search";

    const auto teams =
        game.Await<QuobGetQueueResult>([&](auto done) { matchmaking.GetMatchmakingQueue("Two by two", done); });
    EXPECT_EQ(teams.Queue.Mode, MatchmakingMode::Team);
    EXPECT_EQ(teams.Queue.PlayersCount, 4);
    const auto unknown =
        game.Await<QuobGetQueueResult>([&](auto done) { matchmaking.GetMatchmakingQueue("Nowhere", done); });
    EXPECT_FALSE(unknown.IsSuccess);
}

}  // namespace
}  // namespace vq
