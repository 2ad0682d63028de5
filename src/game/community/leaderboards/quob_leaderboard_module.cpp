#include "game/community/leaderboards/quob_leaderboard_module.h"

#include "game/accounts/profile/signed_in.h"
#include "game/accounts/profile_config_data.h"
#include "game/community/leaderboards/fab_leaderboard.h"

namespace vq {
namespace {

const auto kTakeBoard = [](FunctionGetLeaderboardResult& body, QuobGetLeaderboardResult& result) {
    result.Leaderboard = std::move(body.Leaderboard);
    result.ProfileEntry = std::move(body.ProfileEntry);
    result.NextReset = body.NextReset;
    result.Version = body.Version;
};

}  // namespace

void QuobLeaderboardModule::Init() {
    fab_ = &FabExecuter::Get<FabLeaderboard>();
    profileConfig_ = &QuobScriptable::Get<ProfileConfigData>();
}

QuobProfileConstraints QuobLeaderboardModule::DefaultProfileConstraints() const {
    return {.LoadAvatar = true, .LoadOnlineStatus = profileConfig_->EnableOnlineStatus};
}

FunctionGetLeaderboardRequest QuobLeaderboardModule::BodyOf(Request request) const {
    if (!request.Constraints) request.Constraints = DefaultProfileConstraints();
    return {{}, request.StatisticName, *request.Constraints, request.MaxCount, request.Version, request.StartPosition};
}

void QuobLeaderboardModule::GetLevelLeadearboard(LevelRequest request, Board done) {
    QuobGetLeaderboardRequest board = request.ToLeaderboardRequest();
    GetLeadearboard(board, done);
    request.Constraints = board.Constraints;
}

void QuobLeaderboardModule::GetFriendsLeadearboard(Request request, Board done) {
    fab_->GetFriendsLeaderboard(SignedInID(), BodyOf(request), Answer(done, kTakeBoard));
}

void QuobLeaderboardModule::GetLeadearboard(Request request, Board done) {
    GetLeadearboardByProfileID(SignedInID(), request, done);
}

void QuobLeaderboardModule::GetLeadearboardByProfileID(const std::string& profileID, Request request, Board done) {
    fab_->GetLeaderboard(profileID, BodyOf(request), Answer(done, kTakeBoard));
}

void QuobLeaderboardModule::UpdateStatisticPoint(const std::string& statistic, int value,
                                                 Done<QuobUpdateStatisticResult> done) {
    fab_->UpdateStatisticPoint(SignedInID(), statistic, value, Answer(done));
}

void QuobLeaderboardModule::AddStatisticPoint(const std::string& statistic, int value,
                                              Done<QuobUpdateStatisticResult> done) {
    fab_->AddStatisticPoint(SignedInID(), statistic, value, Answer(done));
}

void QuobLeaderboardModule::ResetAllProfileStatistics(Done<> done) {
    fab_->ResetProfileLeaderboards(SignedInID(), Answer(done));
}

void QuobLeaderboardModule::GetLevelLeadearboardAroundProfile(LevelRequest request, Board done) {
    QuobGetLeaderboardRequest board = request.ToLeaderboardRequest();
    GetLeadearboardAround(board, done);
    request.Constraints = board.Constraints;
}

void QuobLeaderboardModule::GetLeadearboardAround(Request request, Board done) {
    GetLeadearboardAroundByProfileID(SignedInID(), request, done);
}

void QuobLeaderboardModule::GetLeadearboardAroundByProfileID(const std::string& profileID, Request request,
                                                             Board done) {
    fab_->GetLeaderboardAroundProfile(profileID, BodyOf(request), Answer(done, kTakeBoard));
}

}  // namespace vq
