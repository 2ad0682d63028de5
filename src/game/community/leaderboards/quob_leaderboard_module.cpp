/*
 * Sends leaderboard reads and statistic changes to the backend and hands the answers to the
 * caller's callback. A read first goes through `BodyOf`, which fills in missing constraints and
 * builds the server's body; `FabLeaderboard` then sends it, and the `kTake` functions carry the
 * reply over into the module's own result type. Calls that take no ID put in the signed-in player
 * or that player's clan. `Init` has to run before any of them, since every request goes out
 * through the pointer that it sets.
 */
#include "game/community/leaderboards/quob_leaderboard_module.h"

#include "game/accounts/profile/quob_profile_module.h"
#include "game/accounts/profile/signed_in.h"
#include "game/accounts/profile_config_data.h"
#include "game/community/leaderboards/fab_leaderboard.h"

namespace vq {
namespace {

// Moves the rows out of the reply instead of copying them, so nothing may read them from `body`
// afterwards.
const auto kTakeBoard = [](FunctionGetLeaderboardResult& body, QuobGetLeaderboardResult& result) {
    result.Leaderboard = std::move(body.Leaderboard);
    result.ProfileEntry = std::move(body.ProfileEntry);
    result.NextReset = body.NextReset;
    result.Version = body.Version;
};

const auto kTakeClanBoard = [](FunctionGetClanLeaderboardResult& body, QuobGetClanLeaderboardResult& result) {
    result.Leaderboard = std::move(body.Leaderboard);
    result.ClanEntry = std::move(body.ClanEntry);
    result.NextReset = body.NextReset;
    result.Version = body.Version;
};

// Read from the profile module at each call and not kept here, so a request carries the clan ID
// that the module holds at that moment.
const std::string& CurrentClan() {
    return QuobModule::Get<QuobProfileModule>().ClanID();
}

}  // namespace

void QuobLeaderboardModule::Init() {
    fab_ = &FabExecuter::Get<FabLeaderboard>();
}

// The avatar is asked for in every case, the online status only while `ProfileConfigData` enables
// it.
QuobProfileConstraints QuobLeaderboardModule::DefaultProfileConstraints() const {
    return {.LoadAvatar = true, .LoadOnlineStatus = QuobScriptable::Get<ProfileConfigData>().EnableOnlineStatus};
}

FunctionGetLeaderboardRequest QuobLeaderboardModule::BodyOf(Request request) const {
    // `Request` is a reference, so the default lands in the caller's own object. A request that is
    // used again sends these same constraints, even if the config has changed in between.
    if (!request.Constraints) request.Constraints = DefaultProfileConstraints();
    // Matched by position: `Version` goes before `StartPosition` here, while
    // `QuobGetLeaderboardRequest` declares them the other way round.
    return {{}, request.StatisticName, *request.Constraints, request.MaxCount, request.Version, request.StartPosition};
}

FunctionGetClanLeaderboardRequest QuobLeaderboardModule::BodyOf(QuobGetClanLeaderboardRequest& request) {
    if (!request.Constraints) request.Constraints = QuobClanConstraints{.LoadAvatar = true};
    return {
        {}, {}, request.StatisticName, *request.Constraints, request.MaxCount, request.Version, request.StartPosition};
}

void QuobLeaderboardModule::AddClanStatisticPoint(const std::string& statistic, int value,
                                                  Done<QuobUpdateClanStatisticResult> done) {
    fab_->AddClanStatisticPoint(SignedInID(), CurrentClan(), statistic, value, Answer(done));
}

void QuobLeaderboardModule::UpdateClanStatisticPoint(const std::string& statistic, int value,
                                                     Done<QuobUpdateClanStatisticResult> done) {
    fab_->UpdateClanStatisticPoint(SignedInID(), CurrentClan(), statistic, value, Answer(done));
}

void QuobLeaderboardModule::GetClanLeaderboard(QuobGetClanLeaderboardRequest& request,
                                               Done<QuobGetClanLeaderboardResult> done) {
    fab_->GetClanLeaderboard(CurrentClan(), BodyOf(request), Answer(done, kTakeClanBoard));
}

void QuobLeaderboardModule::GetLeaderboardAroundClan(const std::string& clanID, QuobGetClanLeaderboardRequest& request,
                                                     Done<QuobGetClanLeaderboardResult> done) {
    fab_->GetLeaderboardAroundClan(clanID, BodyOf(request), Answer(done, kTakeClanBoard));
}

void QuobLeaderboardModule::GetLevelLeadearboard(LevelRequest request, Board done) {
    // With a `MaxCount` of 10 and a `StartPosition` of 20, this becomes an ordinary request for
    // `PlayerExpStatistic` with the same 10 and 20.
    QuobGetLeaderboardRequest board = request.ToLeaderboardRequest();
    GetLeadearboard(board, done);
    // `BodyOf` put any default into the local `board`. Without this copy the caller's level
    // request would stay without constraints, unlike the requests of the other reads.
    request.Constraints = board.Constraints;
}

void QuobLeaderboardModule::GetFriendsLeadearboard(Request request, Board done) {
    fab_->GetFriendsLeaderboard(SignedInID(), BodyOf(request), Answer(done, kTakeBoard));
}

void QuobLeaderboardModule::GetLeadearboard(Request request, Board done) {
    // The ID decides whose row comes back as `ProfileEntry`, here the signed-in player's.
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
    // Carries the default back to the caller, as in `GetLevelLeadearboard`.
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
