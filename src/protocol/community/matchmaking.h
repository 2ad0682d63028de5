#pragma once

#include "protocol/accounts/login.h"
#include "protocol/server_call.h"

namespace vq {

// The names of a queue's rules that the game understands.
inline constexpr std::string_view LevelEqualityRule = "QuobLevelEquality";
inline constexpr std::string_view StringEqualityRule = "QuobStringEquality";
inline constexpr std::string_view LevelDifferenceRule = "QuobLevelDifference";
inline constexpr std::string_view ValueDifferenceRule = "QuobValueDifference";

/// Players whose attribute is the same text.
struct MatchmakingStringEqualityRule {
    std::string Name;
    std::string Attribute;  ///< Its key in the players' attributes.
    RECORD(MatchmakingStringEqualityRule, Name, Attribute);
};

/// Players whose attribute, a number, is at most `Difference` apart.
struct MatchmakingDifferenceRule {
    std::string Name;
    std::string Attribute;
    double Difference = 0;
    RECORD(MatchmakingDifferenceRule, Name, Attribute, Difference);
};

struct MatchmakingQueueTeam {
    std::string Name;
    int TeamSize = 0;
    RECORD(MatchmakingQueueTeam, Name, TeamSize);
};

/// A queue as the service describes it, and as the title declares it under "QuobMatchmaking".
struct MatchmakingQueueConfig {
    std::string Name;
    int MinMatchSize = 2;
    int MaxMatchSize = 2;
    /// Seconds that the oldest ticket waits for a full match before it takes the fewest players.
    int PatienceSeconds = 30;
    std::vector<MatchmakingQueueTeam> Teams;  ///< Empty for a match of single players.
    std::vector<MatchmakingStringEqualityRule> StringEqualityRules;
    std::vector<MatchmakingDifferenceRule> DifferenceRules;
    RECORD(MatchmakingQueueConfig, Name, MinMatchSize, MaxMatchSize, PatienceSeconds, Teams, StringEqualityRules,
           DifferenceRules);
};

struct MatchmakingData {
    std::vector<MatchmakingQueueConfig> Queues;
    RECORD(MatchmakingData, Queues);

    const MatchmakingQueueConfig* Find(std::string_view name) const;
};

/// What a player brings to a ticket, as the game writes it into the attributes.
struct QuobPlayerAttributes {
    std::string ProfileID;
    std::string LevelEquality;              ///< The level, in decimal, for a queue of equal levels.
    std::string MatchmakingStringEquality;  ///< For a queue of equal texts.
    std::optional<double> LevelDifference;
    std::optional<double> ValueDifference;
    RECORD(QuobPlayerAttributes, ProfileID, LevelEquality, MatchmakingStringEquality, LevelDifference, ValueDifference);
};

struct MatchmakingPlayerAttributes {
    std::string EscapedDataObject;  ///< A JSON object, as text.
    RECORD(MatchmakingPlayerAttributes, EscapedDataObject);
};

struct MatchmakingPlayer {
    EntityKey Entity;
    MatchmakingPlayerAttributes Attributes;
    RECORD(MatchmakingPlayer, Entity, Attributes);
};

struct MatchmakingPlayerWithTeamAssignment : MatchmakingPlayer {
    std::string TeamId;  ///< Empty in a queue without teams.
    RECORD(MatchmakingPlayerWithTeamAssignment, TeamId);
};

struct FunctionMatchmakingQueueRequest : FunctionBaseRequest {
    std::string Queue;
    RECORD(FunctionMatchmakingQueueRequest, Queue);
};

struct FunctionMatchRequest : FunctionBaseRequest {
    std::string Queue;
    std::string MatchID;
    RECORD(FunctionMatchRequest, Queue, MatchID);
};

struct FunctionGetMatchmakingListResult {
    std::vector<MatchmakingQueueConfig> MatchMakingQueues;
    RECORD(FunctionGetMatchmakingListResult, MatchMakingQueues);
};

struct FunctionGetMatchmakingQueueResult {
    MatchmakingQueueConfig MatchmakingQueue;
    RECORD(FunctionGetMatchmakingQueueResult, MatchmakingQueue);
};

struct MatchServerDetails {
    std::string IPV4Address;
    std::string Region;
    RECORD(MatchServerDetails, IPV4Address, Region);
};

/// A match as the service tells it.
struct GetMatchResult {
    std::string MatchId;
    std::vector<MatchmakingPlayerWithTeamAssignment> Members;
    std::vector<std::string> RegionPreferences;
    std::string ArrangementString;
    std::optional<MatchServerDetails> ServerDetails;  ///< None here: matches are not given servers.
    RECORD(GetMatchResult, MatchId, Members, RegionPreferences, ArrangementString, ServerDetails);
};

struct CreateMatchmakingTicketRequest {
    MatchmakingPlayer Creator;
    int GiveUpAfterSeconds = 0;  ///< 1 to 3600.
    std::optional<std::vector<EntityKey>> MembersToMatchWith;
    std::string QueueName;
    RECORD(CreateMatchmakingTicketRequest, Creator, GiveUpAfterSeconds, MembersToMatchWith, QueueName);
};

struct CreateMatchmakingTicketResult {
    std::string TicketId;
    RECORD(CreateMatchmakingTicketResult, TicketId);
};

struct GetMatchmakingTicketRequest {
    std::string TicketId;
    std::string QueueName;
    RECORD(GetMatchmakingTicketRequest, TicketId, QueueName);
};

/// A ticket's `Status`.
namespace TicketStatus {
inline constexpr std::string_view WaitingForPlayers = "WaitingForPlayers";
inline constexpr std::string_view WaitingForMatch = "WaitingForMatch";
inline constexpr std::string_view Matched = "Matched";
inline constexpr std::string_view Canceled = "Canceled";
}  // namespace TicketStatus

struct GetMatchmakingTicketResult {
    std::string TicketId;
    std::string QueueName;
    std::string Status;
    std::string MatchId;  ///< Once matched.
    Date Created;
    int GiveUpAfterSeconds = 0;
    std::vector<MatchmakingPlayer> Members;
    std::string CancellationReasonString;  ///< "Requested" or "Timeout", once canceled.
    RECORD(GetMatchmakingTicketResult, TicketId, QueueName, Status, MatchId, Created, GiveUpAfterSeconds, Members,
           CancellationReasonString);
};

struct CancelAllMatchmakingTicketsForPlayerRequest {
    EntityKey Entity;
    std::string QueueName;
    RECORD(CancelAllMatchmakingTicketsForPlayerRequest, Entity, QueueName);
};

struct GetMatchRequest {
    std::string MatchId;
    std::string QueueName;
    bool ReturnMemberAttributes = false;
    RECORD(GetMatchRequest, MatchId, QueueName, ReturnMemberAttributes);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionMatchmakingQueueRequest, FunctionGetMatchmakingListResult> GetMatchmakingListMethod{
    "GetMatchmakingList"};
inline constexpr ServerCall<FunctionMatchmakingQueueRequest, FunctionGetMatchmakingQueueResult>
    GetMatchmakingQueueMethod{"GetMatchmakingQueue"};
inline constexpr ServerCall<FunctionMatchRequest, GetMatchResult> GetMatchMethod{"GetMatch"};

}  // namespace vq::ServerFunctions

namespace vq::ServiceCalls {

inline constexpr auto CreateMatchmakingTicket =
    ServiceCallOf<CreateMatchmakingTicketRequest, CreateMatchmakingTicketResult>("CreateMatchmakingTicket");
inline constexpr auto GetMatchmakingTicket =
    ServiceCallOf<GetMatchmakingTicketRequest, GetMatchmakingTicketResult>("GetMatchmakingTicket");
inline constexpr auto CancelAllMatchmakingTicketsForPlayer =
    ServiceCallOf<CancelAllMatchmakingTicketsForPlayerRequest, FunctionEmptyResult>(
        "CancelAllMatchmakingTicketsForPlayer");
inline constexpr auto GetMatch = ServiceCallOf<GetMatchRequest, GetMatchResult>("GetMatch");

}  // namespace vq::ServiceCalls
