#pragma once

#include "engine/scene/routine.h"
#include "game/backend/core/quob_module.h"
#include "protocol/community/matchmaking.h"

namespace vq {

class FabMatchmaking;

enum class MatchmakingStatus { None, CreateTicket, WaitingForPlayers, WaitingForMatch, Canceled, Matched };
enum class MatchmakingMode { Single, Team };

/// A queue as the game sees it.
struct QuobMatchmakingQueue {
    std::string QueueName;
    MatchmakingMode Mode = MatchmakingMode::Single;  ///< Team when the queue has teams.
    int PlayersCount = 0;                            ///< The most that a match holds.
    bool IsLevelEquality = false;
    bool IsStringEquality = false;
    bool IsLevelDifference = false;
    bool IsValueDifference = false;

    bool IsDuel() const { return PlayersCount == 2; }
    static QuobMatchmakingQueue From(const MatchmakingQueueConfig& config);
};

struct QuobMatchmakingPlayer {
    std::string ProfileID;  ///< As the service wrote it into the member's attributes.
    std::string PlayerEntityID;
    std::string Team;

    static QuobMatchmakingPlayer FromMatchMember(const MatchmakingPlayerWithTeamAssignment& member);
    static QuobMatchmakingPlayer FromTicketMember(const EntityKey& member) { return {{}, member.Id, {}}; }
};

struct QuobFindMatchRequest {
    std::string QueueName;
    std::optional<int> WaitTime;  ///< Seconds before the service gives the ticket up; absent for 120.
    std::string StringEqualityValue;
    double DifferenceValue = 0;
    std::optional<std::vector<EntityKey>> MembersToMatchWith;
};

struct QuobFindMatchResult : QuobBaseResult {
    std::string TicketID;
    Date CreatedDate;
    QuobMatchmakingQueue Queue;
};

struct QuobGetMatchmakingListResult : QuobBaseResult {
    std::vector<QuobMatchmakingQueue> Queues;
};

struct QuobGetQueueResult : QuobBaseResult {
    QuobMatchmakingQueue Queue;
};

struct QuobGetMatchResult : QuobBaseResult {
    std::string ArrangementString;
    std::string MatchId;
    std::vector<QuobMatchmakingPlayer> Members;
    std::vector<std::string> RegionPreferences;
    std::optional<MatchServerDetails> ServerDetails;
};

struct QuobStartMatchResult : QuobBaseResult {
    std::string MatchID;
    std::string TicketID;
    std::string QueueName;
    std::vector<QuobMatchmakingPlayer> Players;
};

/// Puts the player into a queue and watches the ticket until the service matches it. Only the newest search counts:
/// an answer about a ticket that a cancel, a logout or a new search has replaced is dropped. A search whose asker has
/// gone before its ticket was read is called off, as nobody would see it wait.
class QuobMatchmakingModule : public QuobModule {
public:
    Event<MatchmakingStatus> OnStatusChanged;
    Event<const QuobStartMatchResult&> OnMatchStart;

    const std::string& ActiveQueue() const { return activeQueue_; }
    const std::string& ActiveTicketID() const { return activeTicketID_; }
    MatchmakingStatus Status() const { return status_; }

    void GetMatchmakingQueuesList(Done<QuobGetMatchmakingListResult> done);
    void FindMatch(const QuobFindMatchRequest& request, Done<QuobFindMatchResult> done);
    void GetMatchmakingQueue(const std::string& queueName, Done<QuobGetQueueResult> done);
    void CancelMatch(const std::string& queueName, Done<> done = {});
    void GetMatch(const std::string& queueName, const std::string& matchID, Done<QuobGetMatchResult> done);

private:
    void Init() override;
    void OnLogout() override { Clear(); }

    void SetStatus(MatchmakingStatus status);
    void Clear();
    /// Whether nothing has replaced the search that `search` numbered.
    bool IsCurrent(int search) const { return search == search_; }
    /// `asked`: whether `done` had someone to hear it when the search began.
    void CreateTicket(int search, QuobFindMatchRequest request, QuobMatchmakingQueue queue,
                      Done<QuobFindMatchResult> done, bool asked);
    /// Cancels the search's ticket, for a search whose asker has gone.
    void CallOff(const std::string& queueName);
    /// The watch: a step waits, reads the ticket, and starts the next step unless the ticket is settled.
    void StartWatch();
    void NextStep(int search);
    Routine WaitThenPoll(int search);
    void Poll(int search);
    void OnTicket(int search, const GetMatchmakingTicketResult& ticket);
    void StartMatch(int search, const std::string& matchID);

    FabMatchmaking* fab_ = nullptr;
    std::string activeQueue_;
    std::string activeTicketID_;
    MatchmakingStatus status_ = MatchmakingStatus::None;
    bool compareIsRunning_ = false;
    RoutineHandle watch_;
    int search_ = 0;  ///< Counts the searches and the clearings.
};
using IMatchmaking = QuobMatchmakingModule;

}  // namespace vq
