#pragma once

#include "protocol/accounts/profile_entity.h"
#include "protocol/community/clans.h"
#include "protocol/economy/reward.h"
#include "protocol/server_call.h"

namespace vq {

/// The statistic that ranks players by their profile's experience. The server keeps it; nobody writes it directly.
inline constexpr std::string_view PlayerExpStatistic = "PlayerExp";
/// The statistic that ranks clans by their experience, kept by the server as well.
inline constexpr std::string_view ClanExpStatistic = ClanExperienceStatistic;
/// The place of a row whose owner has no value on the board: an around read shows it, with 0, after the others.
inline constexpr int UnplacedPosition = -1;

/// A player's row on a board.
struct ProfileLeaderboardEntry : ProfileEntity {
    int StatisticPosition = 0;  ///< 0 is the first place; `UnplacedPosition` for none.
    int StatisticValue = 0;
    RECORD(ProfileLeaderboardEntry, StatisticPosition, StatisticValue);

    static ProfileLeaderboardEntry FromProfileEntity(const ProfileEntity* profile, int position, int value);
};

struct FunctionGetLeaderboardRequest : FunctionBaseRequest {
    std::string StatisticName;
    QuobProfileConstraints Constraints;  ///< What each row comes with.
    int MaxCount = 0;                    ///< Rows asked for; the server keeps it within 1 to 100.
    std::optional<int> Version;          ///< Absent for the current one.
    int StartPostion = 0;                ///< The first place of a top read. Misspelt so on the wire.
    RECORD(FunctionGetLeaderboardRequest, StatisticName, Constraints, MaxCount, Version, StartPostion);
};

struct FunctionGetLeaderboardResult {
    std::vector<ProfileLeaderboardEntry> Leaderboard;
    /// The named player's own row. Without a value it is absent, but for an around read, which ends with it.
    std::optional<ProfileLeaderboardEntry> ProfileEntry;
    std::optional<Date> NextReset;  ///< Absent for a board that never resets.
    int Version = 0;                ///< Of the board that was read.
    RECORD(FunctionGetLeaderboardResult, Leaderboard, ProfileEntry, NextReset, Version);
};

struct FunctionUpdateStatisticRequest : FunctionBaseRequest {
    std::string StatisticName;
    int StatisticValue = 0;
    RECORD(FunctionUpdateStatisticRequest, StatisticName, StatisticValue);
};

struct FunctionUpdateStatisticResult {
    std::string ProfileID;
    std::string StatisticName;
    int StatisticValue = 0;     ///< After the change.
    int StatisticPosition = 0;  ///< The place that it gives.
    RECORD(FunctionUpdateStatisticResult, ProfileID, StatisticName, StatisticValue, StatisticPosition);
};

/// A clan's row on a board.
struct ClanLeaderboardEntry : ClanEntity {
    int StatisticPosition = 0;  ///< 0 is the first place; `UnplacedPosition` for none.
    int StatisticValue = 0;
    RECORD(ClanLeaderboardEntry, StatisticPosition, StatisticValue);

    static ClanLeaderboardEntry FromClanEntity(const ClanEntity* clan, int position, int value);
};

struct FunctionGetClanLeaderboardRequest : FunctionBaseRequest {
    std::string ClanID;  ///< Whose own row comes with the answer, and around whom an around read stands.
    std::string StatisticName;
    QuobClanConstraints Constraints;
    int MaxCount = 0;
    std::optional<int> Version;
    int StartPostion = 0;
    RECORD(FunctionGetClanLeaderboardRequest, ClanID, StatisticName, Constraints, MaxCount, Version, StartPostion);
};

struct FunctionGetClanLeaderboardResult {
    std::vector<ClanLeaderboardEntry> Leaderboard;
    std::optional<ClanLeaderboardEntry> ClanEntry;
    std::optional<Date> NextReset;
    int Version = 0;
    RECORD(FunctionGetClanLeaderboardResult, Leaderboard, ClanEntry, NextReset, Version);
};

struct FunctionUpdateClanStatisticRequest : FunctionBaseRequest {
    std::string ClanID;
    std::string StatisticName;
    int StatisticValue = 0;
    RECORD(FunctionUpdateClanStatisticRequest, ClanID, StatisticName, StatisticValue);
};

struct FunctionUpdateClanStatisticResult {
    std::string ClanID;
    std::string StatisticName;
    int StatisticValue = 0;
    int StatisticPosition = 0;
    RECORD(FunctionUpdateClanStatisticResult, ClanID, StatisticName, StatisticValue, StatisticPosition);
};

/// When a board starts a new version. Boards reset at UTC boundaries; a week starts on Monday.
enum class StatisticResetPeriod { Day, Week, Month, Year, AllTime };

/// Whom a statistic ranks.
enum class StatisticOwner { Player, Clan };

/// A statistic that the title declares, under "QuobStatistics".
struct StatisticDefinition {
    std::string Name;
    StatisticResetPeriod ResetPeriod = StatisticResetPeriod::AllTime;
    StatisticOwner Owner = StatisticOwner::Player;
    RECORD(StatisticDefinition, Name, ResetPeriod, Owner);
};

struct StatisticsData {
    std::vector<StatisticDefinition> Statistics;
    RECORD(StatisticsData, Statistics);

    const StatisticDefinition* Find(std::string_view name) const;
};

enum class TournamentDate { Hourly, Daily, Weekly, Monthly, Yearly, Custom };
enum class TournamentMigration { NONE, UP, DOWN };

/// The tournaments' records. Nothing reads or writes them yet; the misspelt names are the title's.
struct TournamentPosition {
    bool NextTournament = false;
    bool DowngradeTournament = false;
    RewardObject Prizes;
    RECORD(TournamentPosition, NextTournament, DowngradeTournament, Prizes);
};

struct TournamentObject {
    std::string TounamentID;
    std::string TournamentName;
    bool IsDefault = false;
    std::string NextTournamentID;
    std::string DowngradeTournamentID;
    std::vector<TournamentPosition> Positions;
    RECORD(TournamentObject, TounamentID, TournamentName, IsDefault, NextTournamentID, DowngradeTournamentID,
           Positions);
};

struct TournamentData {
    TournamentDate Date = TournamentDate::Hourly;
    int DateTimestamp = 0;
    TextMap<TournamentObject> Tournaments;
    RECORD(TournamentData, Date, DateTimestamp, Tournaments);
};

struct PlayerTournamnetEntry : ProfileLeaderboardEntry {
    RewardObject Reward;
    RECORD(PlayerTournamnetEntry, Reward);
};

struct TournamentStateCallback {
    std::string ProfileID;
    std::string PlayerTournamentID;
    std::string TournamentName;
    bool Joined = false;
    bool Finished = false;
    int TimeLeft = 0;
    std::vector<PlayerTournamnetEntry> Leaderboard;
    RECORD(TournamentStateCallback, ProfileID, PlayerTournamentID, TournamentName, Joined, Finished, TimeLeft,
           Leaderboard);
};

struct TournamentFinishCallback {
    std::string ProfileID;
    int Position = 0;
    int PositionValue = 0;
    RewardObject Prize;
    std::string FinishTournamentID;
    std::string FinishTournamentName;
    TournamentMigration NewMigration = TournamentMigration::NONE;
    std::string NewTournamentID;
    std::string NewTournamentName;
    RECORD(TournamentFinishCallback, ProfileID, Position, PositionValue, Prize, FinishTournamentID,
           FinishTournamentName, NewMigration, NewTournamentID, NewTournamentName);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionGetLeaderboardRequest, FunctionGetLeaderboardResult> GetLeaderboardMethod{
    "GetLeaderboard"};
inline constexpr ServerCall<FunctionGetLeaderboardRequest, FunctionGetLeaderboardResult>
    GetLeaderboardAroundProfileMethod{"GetLeaderboardAroundPlayer"};
inline constexpr ServerCall<FunctionGetLeaderboardRequest, FunctionGetLeaderboardResult> GetFriendsLeaderboardMethod{
    "GetFriendsLeaderboard"};
inline constexpr ServerCall<FunctionUpdateStatisticRequest, FunctionUpdateStatisticResult> UpdateStatisticMethod{
    "UpdateStatisticPoint"};
inline constexpr ServerCall<FunctionUpdateStatisticRequest, FunctionUpdateStatisticResult> AddStatisticMethod{
    "AddStatisticPoint"};
inline constexpr ServerCall<FunctionBaseRequest, FunctionEmptyResult> ResetProfileStatisticsMethod{
    "ResetPlayerStatistics"};
inline constexpr ServerCall<FunctionGetClanLeaderboardRequest, FunctionGetClanLeaderboardResult>
    GetClanLeaderboardMethod{"GetClansLeaderboard"};
inline constexpr ServerCall<FunctionGetClanLeaderboardRequest, FunctionGetClanLeaderboardResult>
    GetLeaderboardAroundClanMethod{"GetLeaderboardAroundClan"};
inline constexpr ServerCall<FunctionUpdateClanStatisticRequest, FunctionUpdateClanStatisticResult>
    AddClanStatisticMethod{"AddClanStatisticPoint"};
inline constexpr ServerCall<FunctionUpdateClanStatisticRequest, FunctionUpdateClanStatisticResult>
    UpdateClanStatisticMethod{"UpdateClanStatisticPoint"};

}  // namespace vq::ServerFunctions
