/*
 * Adds experience and reads levels, keeping the signed-in player's cached level in step with the
 * answers. A reward for a new level goes to the economy before the experience event is raised.
 */
#include "game/accounts/profile/fab_profile.h"
#include "game/accounts/profile/profile_economy.h"
#include "game/accounts/profile/quob_profile_module.h"

namespace vq {

void QuobProfileModule::AddExpirienceToProfile(int expToAdd, Done<QuobLevelDataResult> done) {
    const auto take = [this](FunctionAddExpirienceResult& body, auto& result) {
        result.LevelInfo = body;
        result.IsNewLevel = body.NewLevelReached;
        result.NewLevelReward = body.NewLevelReward;
        // The id is read when the answer arrives. If another player has logged in by then, the
        // caller still gets the result, but the cache, reward and event are skipped.
        if (body.TargetID != ProfileID()) return;
        ParseLevelData(body);
        if (body.NewLevelReached && body.NewLevelReward) ProfileEconomy::Rewarded(*body.NewLevelReward);
        OnPlayerExperienceUpdated.Raise(result);
    };
    fab_->AddPlayerExpirience(ProfileID(), expToAdd, Answer(done, take));
}

void QuobProfileModule::GetProfileLevelDetail(std::string profileID, Done<QuobLevelDataResult> done) {
    const auto take = [=, this](LevelInfo& info, auto& result) {
        // Another player's level goes only to the caller.
        if (profileID == ProfileID()) ParseLevelData(info);
        result.LevelInfo = info;
    };
    fab_->GetProfileExpirienceDetail(profileID, Answer(done, take));
}

void QuobProfileModule::GetLevelTable(Done<QuobGetLevelTableResult> done) {
    fab_->GetLevelTable(ProfileID(), Answer(done, [](auto& table, auto& result) { result.Table = table; }));
}

}  // namespace vq
