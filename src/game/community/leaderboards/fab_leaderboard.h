/*
 * Sends leaderboard reads and statistic changes as server function calls. A board read takes its
 * request by value, writes the id argument into it and hands it to Execute, so the caller's own
 * request stays unchanged. A statistic change builds its request from plain arguments. The update
 * and add calls share a request shape and differ only in the method constant.
 */
#pragma once

#include "game/backend/core/fab_executer.h"
#include "protocol/community/leaderboards.h"

namespace vq {

/// The boards' calls. Top reads carry their start place; around and friends reads start at the named player.
class FabLeaderboard : public FabExecuter {
public:
    using ID = const std::string&;
    using Board = Reply<FunctionGetLeaderboardResult>;
    using Changed = Reply<FunctionUpdateStatisticResult>;

    void GetLeaderboard(ID profile, FunctionGetLeaderboardRequest request, Board reply) {
        // Replaces any ProfileID the caller had set. StartPostion is left alone, so this read can
        // begin further down the board.
        request.ProfileID = profile;
        Execute(ServerFunctions::GetLeaderboardMethod, request, reply);
    }
    void GetLeaderboardAroundProfile(ID profile, FunctionGetLeaderboardRequest request, Board reply) {
        request.ProfileID = profile;
        // A start place left over in the request is dropped: 50 goes out as 0.
        request.StartPostion = 0;
        Execute(ServerFunctions::GetLeaderboardAroundProfileMethod, request, reply);
    }
    void GetFriendsLeaderboard(ID profile, FunctionGetLeaderboardRequest request, Board reply) {
        request.ProfileID = profile;
        request.StartPostion = 0;
        Execute(ServerFunctions::GetFriendsLeaderboardMethod, request, reply);
    }
    void UpdateStatisticPoint(ID profile, ID statistic, int value, Changed reply) {
        // The fields are the same as for AddStatisticPoint, so the constant is all that tells the
        // server which change is meant.
        Execute(ServerFunctions::UpdateStatisticMethod, FunctionUpdateStatisticRequest{{profile}, statistic, value},
                reply);
    }
    void AddStatisticPoint(ID profile, ID statistic, int value, Changed reply) {
        Execute(ServerFunctions::AddStatisticMethod, FunctionUpdateStatisticRequest{{profile}, statistic, value},
                reply);
    }
    void AddClanStatisticPoint(ID profile, ID clan, ID statistic, int value,
                               Reply<FunctionUpdateClanStatisticResult> reply) {
        // Profile, clan and statistic are all strings, so the compiler does not notice a wrong
        // order. The profile sits in the nested part, and the rest follow in the order of the
        // parameters.
        Execute(ServerFunctions::AddClanStatisticMethod,
                FunctionUpdateClanStatisticRequest{{profile}, clan, statistic, value}, reply);
    }
    void UpdateClanStatisticPoint(ID profile, ID clan, ID statistic, int value,
                                  Reply<FunctionUpdateClanStatisticResult> reply) {
        Execute(ServerFunctions::UpdateClanStatisticMethod,
                FunctionUpdateClanStatisticRequest{{profile}, clan, statistic, value}, reply);
    }
    void GetClanLeaderboard(ID clan, FunctionGetClanLeaderboardRequest request,
                            Reply<FunctionGetClanLeaderboardResult> reply) {
        // Only the clan is filled in; the other fields go out as the caller set them.
        request.ClanID = clan;
        Execute(ServerFunctions::GetClanLeaderboardMethod, request, reply);
    }
    void GetLeaderboardAroundClan(ID clan, FunctionGetClanLeaderboardRequest request,
                                  Reply<FunctionGetClanLeaderboardResult> reply) {
        request.ClanID = clan;
        Execute(ServerFunctions::GetLeaderboardAroundClanMethod, request, reply);
    }
    void ResetProfileLeaderboards(ID profile, Reply<> reply) {
        Execute(ServerFunctions::ResetProfileStatisticsMethod, FunctionBaseRequest{profile}, reply);
    }
};
using IFabLeaderboard = FabLeaderboard;

}  // namespace vq
