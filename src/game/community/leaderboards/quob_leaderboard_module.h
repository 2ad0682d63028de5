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

private:
    void Init() override;
    FunctionGetLeaderboardRequest BodyOf(Request request) const;

    FabLeaderboard* fab_ = nullptr;
    const ProfileConfigData* profileConfig_ = nullptr;
};
using ILeaderboard = QuobLeaderboardModule;

}  // namespace vq
