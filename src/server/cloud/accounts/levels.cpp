/*
 * Adds experience to players and pays the reward of each level once. The profile's row holds the
 * experience and the highest paid level; the current level is not stored but worked out from the
 * experience by the title's level table. AddExperience raises the experience, claims unpaid levels
 * one by one until the paid level has caught up, and then hands out the merged rewards together.
 * New accounts get the registration prize, and the table is checked as it is loaded.
 */
#include "server/cloud/accounts/levels.h"

#include "server/cloud/accounts/profile_actions.h"
#include "server/cloud/community/notifications.h"
#include "server/cloud/economy/rewards.h"
#include "server/cloud/feature.h"
#include "server/cloud/title_data.h"

namespace vq::server {
namespace {

void RaiseExperience(Call& call, std::string_view profile, double amount) {
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // A negative amount becomes 0, so experience never falls here, and 12.5 becomes 13.
    const auto gain = static_cast<int>(std::clamp<double>(std::round(amount), 0, INT32_MAX));
    // SQLite adds in 64 bits, so the sum cannot overflow before min() caps it.
    call.db.Execute("UPDATE profiles SET experience = min(experience + ?, ?) WHERE id = ?", gain, INT32_MAX, profile);
}

/// Marks the lowest level that is reached and unpaid as paid, and returns it. The first level has no reward.
std::optional<int> ClaimLevel(Call& call, std::string_view profile) {
    // Read anew at each claim, since a reward's experience may have raised the level in between.
    // With level 4 and paid level 2, successive calls return 3, then 4, then nothing.
    const int level = LevelOf(call, profile);
    return call.db.One<int>(
        "UPDATE profiles SET paid_level = paid_level + 1 WHERE id = ? AND paid_level < ? RETURNING paid_level", profile,
        level);
}

/// With the account itself, so that the inventory and balances of the first login already hold it.
void PayRegistrationPrize(Call& call) {
    const auto& table = call.Get<ProfileLevelTable>();
    GrantReward(call, call.profile, table.RegistrationPrize);
    RunProfileActions(call, call.profile, table.RegistrationEvents);
}

FunctionAddExpirienceResult AddToPlayer(Call& call, const FunctionAddExpRequest& request) {
    // RaiseExperience would quietly turn a negative amount into 0, so the caller is told here
    // instead.
    if (request.ExpToAdd < 0) Refuse(ErrorCode::INVALID_INPUT, "Experience cannot be taken away");
    return AddExperience(call, call.profile, request.ExpToAdd);
}

LevelInfo GetExperience(Call& call) {
    return LevelInfoOf(call, call.profile);
}

LevelTable GetTable(Call& call, const FunctionKeyRequest& request) {
    if (request.Key != TitleKeys::LevelTable) Refuse(ErrorCode::LEVEL_TABLE_NOT_FOUND, "Level table not found");
    return call.Get<ProfileLevelTable>();
}

}  // namespace

LevelInfo LevelInfoOf(Call& call, std::string_view profile) {
    // A profile that is not found counts as having no experience.
    const int experience = call.db.One<int>("SELECT experience FROM profiles WHERE id = ?", profile).value_or(0);
    LevelInfo info = call.Get<ProfileLevelTable>().StateAt(experience);
    info.TargetID = profile;
    return info;
}

int LevelOf(Call& call, std::string_view profile) {
    return LevelInfoOf(call, profile).CurrentLevel;
}

FunctionAddExpirienceResult AddExperience(Call& call, const std::string& profile, int amount) {
    const auto& table = call.Get<ProfileLevelTable>();
    const int levelBefore = LevelOf(call, profile);
    const float factor = TitleOverlay::ReadOr(call, TitleOverlay::ExperienceFactor, "", table.GetExpMultiply());
    // Multiplied as double, because a float cannot hold every int above 16,777,216.
    RaiseExperience(call, profile, double(amount) * factor);

    std::optional<RewardObject> earned;
    while (const std::optional<int> level = ClaimLevel(call, profile)) {
        // Levels count from 1 and rows from 0, so reaching level 2 pays the row at index 1.
        const size_t row = *level - 1;
        // A reward's own experience is added here, so that the levels it reaches are part of this answer.
        RewardObject reward = table.Table[row].Reward;
        // The multiplier is not applied to experience that comes from a reward.
        RaiseExperience(call, profile, reward.Experience());
        // The experience has just been added, so the flag is cleared before the reward is merged
        // and handed out.
        reward.AddExpirience = false;
        earned = earned.value_or(RewardObject()).MergeReward(reward);
        // The list of events may be shorter than the table; levels beyond its end run no actions.
        if (row < table.LevelEvents.size()) RunProfileActions(call, profile, table.LevelEvents[row]);
    }

    std::optional<GrantRewardResult> granted;
    // A reward sent to the inbox leaves `granted` empty, so the answer reports no goods.
    if (earned && table.RewardDelivery.DeliveryType == RewardDeliveryType::SEND_TO_INBOX)
        Deliver(call, profile, table.RewardDelivery, *earned);
    else if (earned)
        granted = GrantGoods(call, profile, *earned);
    const LevelInfo info = LevelInfoOf(call, profile);
    return info.ToAddExpResult(info.CurrentLevel > levelBefore, std::move(granted));
}

void AddLevels(Features& features) {
    const auto& table = features.Load<ProfileLevelTable>(TitleKeys::LevelTable);
    // Two levels with equal experience pass; only a falling step fails.
    if (!std::ranges::is_sorted(table.Table, {}, &LevelDetail::Expirience))
        features.RawDocument(TitleKeys::LevelTable).Fail("the levels must be in order of experience");
    CheckReward(features, table.RegistrationPrize, TitleKeys::LevelTable);
    for (const LevelDetail& level : table.Table) CheckReward(features, level.Reward, TitleKeys::LevelTable);
    // Profiles that exist already start with level 1 paid as well, so one that stands at level 3
    // is paid for 2 and 3 when AddExperience next runs for it.
    features.Migrate("levels", {"ALTER TABLE profiles ADD COLUMN paid_level INTEGER NOT NULL DEFAULT 1"});
    features.OnAccountCreated(PayRegistrationPrize);
    features.Write(ServerFunctions::AddExperienceToPlayerMethod, Right::Operator, AddToPlayer);
    features.Read(ServerFunctions::GetProfileExperienceMethod, Right::Player, GetExperience);
    features.Read(ServerFunctions::GetProfileLevelTableMethod, Right::Player, GetTable);
}

}  // namespace vq::server
