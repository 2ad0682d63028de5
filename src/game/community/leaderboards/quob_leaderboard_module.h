#pragma once

#include "game/backend/core/quob_module.h"
#include "protocol/community/leaderboards.h"

namespace vq {

class FabLeaderboard;
struct ProfileConfigData;

struct QuobGetLeaderboardRequest {
    std::string StatisticName;
    std::optional<QuobProfileConstraints> Constraints;  ///< Absent for the module's default.
    int MaxCount = 0;
    int StartPosition = 0;
    std::optional<int> Version;  ///< Absent for the current one.
};

/// A board of profile experience.
struct QuobGetLevelLeaderboardRequest {
    std::optional<QuobProfileConstraints> Constraints;
    int MaxCount = 0;
    int StartPosition = 0;
    std::optional<int> Version;

    QuobGetLeaderboardRequest ToLeaderboardRequest() const {
        return {std::string(PlayerExpStatistic), Constraints, MaxCount, StartPosition, Version};
    }
};

struct QuobGetLeaderboardResult : QuobBaseResult {
    std::vector<ProfileLeaderboardEntry> Leaderboard;
    std::optional<ProfileLeaderboardEntry> ProfileEntry;  ///< The named player's own row.
    std::optional<Date> NextReset;
    int Version = 0;
};

struct QuobUpdateStatisticResult : QuobBaseResult, FunctionUpdateStatisticResult {};

struct QuobGetClanLeaderboardRequest {
    std::string StatisticName;
    std::optional<QuobClanConstraints> Constraints;  ///< Absent for the module's default: the avatar.
    int MaxCount = 0;
    int StartPosition = 0;
    std::optional<int> Version;
};

struct QuobGetClanLeaderboardResult : QuobBaseResult {
    std::vector<ClanLeaderboardEntry> Leaderboard;
    std::optional<ClanLeaderboardEntry> ClanEntry;  ///< The named clan's own row.
    std::optional<Date> NextReset;
    int Version = 0;
};

struct QuobUpdateClanStatisticResult : QuobBaseResult, FunctionUpdateClanStatisticResult {};

/// Reads boards and changes the signed-in player's statistics. Every rule runs on the server; it keeps nothing.
class QuobLeaderboardModule : public QuobModule {
public:
    using Request = QuobGetLeaderboardRequest&;
    using LevelRequest = QuobGetLevelLeaderboardRequest&;
    using Board = Done<QuobGetLeaderboardResult>;

    /// A request without constraints gets these, stored into it.
    QuobProfileConstraints DefaultProfileConstraints() const;

    void GetLevelLeadearboard(LevelRequest request, Board done = {});
    void GetFriendsLeadearboard(Request request, Board done = {});
    void GetLeadearboard(Request request, Board done = {});
    void GetLeadearboardByProfileID(const std::string& profileID, Request request, Board done = {});
    void UpdateStatisticPoint(const std::string& statistic, int value, Done<QuobUpdateStatisticResult> done = {});
    void AddStatisticPoint(const std::string& statistic, int value, Done<QuobUpdateStatisticResult> done = {});
    void ResetAllProfileStatistics(Done<> done = {});
    void GetLevelLeadearboardAroundProfile(LevelRequest request, Board done = {});
    void GetLeadearboardAround(Request request, Board done = {});
    void GetLeadearboardAroundByProfileID(const std::string& profileID, Request request, Board done = {});
    /// For the player's clan, which the server checks: it refuses a player who is in none or lacks the right.
    void AddClanStatisticPoint(const std::string& statistic, int value, Done<QuobUpdateClanStatisticResult> done = {});
    void UpdateClanStatisticPoint(const std::string& statistic, int value,
                                  Done<QuobUpdateClanStatisticResult> done = {});
    void GetClanLeaderboard(QuobGetClanLeaderboardRequest& request, Done<QuobGetClanLeaderboardResult> done = {});
    void GetLeaderboardAroundClan(const std::string& clanID, QuobGetClanLeaderboardRequest& request,
                                  Done<QuobGetClanLeaderboardResult> done = {});

private:
    void Init() override;
    FunctionGetLeaderboardRequest BodyOf(Request request) const;
    static FunctionGetClanLeaderboardRequest BodyOf(QuobGetClanLeaderboardRequest& request);

    FabLeaderboard* fab_ = nullptr;
};
using ILeaderboard = QuobLeaderboardModule;

}  // namespace vq
