#pragma once

#include "protocol/economy/reward.h"
#include "protocol/level_rewards.h"
#include "protocol/profile_events.h"
#include "protocol/requests.h"
#include "protocol/server_call.h"

namespace vq {

struct FunctionAddExpirienceResult;

/// Where a player or a clan stands in its level table. All experience is a running total.
struct LevelInfo {
    std::string TargetID;
    QuobEntityType Type{};
    int CurrentLevel = 0;
    int PrevLevelExp = 0;  ///< Where the current level began.
    int NextLevelExp = 0;  ///< Where the next begins; at the last level, the same as `PrevLevelExp`.
    int CurrentExp = 0;
    std::optional<RewardObject> NextLevelReward;
    RECORD(LevelInfo, TargetID, Type, CurrentLevel, PrevLevelExp, NextLevelExp, CurrentExp, NextLevelReward);

    bool ReachMaxLevel() const { return CurrentExp != 0 && CurrentExp >= NextLevelExp; }
    /// The share of the current level that is done, from 0 to 1.
    float Progress() const;
    FunctionAddExpirienceResult ToAddExpResult(bool reachNewLevel,
                                               std::optional<GrantRewardResult> newLevelReward) const;
};

struct FunctionAddExpRequest : FunctionBaseRequest {
    int ExpToAdd = 0;
    RECORD(FunctionAddExpRequest, ExpToAdd);
};

/// The state after experience was added.
struct FunctionAddExpirienceResult : LevelInfo {
    bool NewLevelReached = false;
    std::optional<GrantRewardResult> NewLevelReward;  ///< Of all the levels reached, together.
    RECORD(FunctionAddExpirienceResult, NewLevelReached, NewLevelReward);
};

struct LevelDetail {
    int Expirience = 0;  ///< The experience at which the level begins.
    RewardObject Reward;
    RECORD(LevelDetail, Expirience, Reward);
};

struct LevelTable {
    static constexpr float DefaultExpMultiply = 1;

    std::optional<float> ExpMultiply;
    RewardObject RegistrationPrize;
    std::vector<LevelDetail> Table;  ///< From level 1 up.
    RECORD(LevelTable, ExpMultiply, RegistrationPrize, Table);

    float GetExpMultiply() const { return ExpMultiply.value_or(DefaultExpMultiply); }
    void AddLevelDetail(LevelDetail level) { Table.push_back(std::move(level)); }
    /// Does nothing for an index outside the table.
    void RemoveLevelDetailAt(int index);

    /// The state of whoever has that much experience, without `TargetID` and `Type`.
    LevelInfo StateAt(int experience) const;
};

/// The players' table as the server keeps it. The game sees only the `LevelTable` in it.
struct ProfileLevelTable : LevelTable {
    ProfileEventContainer RegistrationEvents;
    vq::RewardDelivery RewardDelivery;
    std::vector<ProfileEventContainer> LevelEvents;  ///< Row for row beside `Table`.
    RECORD(ProfileLevelTable, RegistrationEvents, RewardDelivery, LevelEvents);

    void AddLevelDetail(LevelDetail level);
    void RemoveLevelDetailAt(int index);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionAddExpRequest, FunctionAddExpirienceResult> AddExperienceToPlayerMethod{
    "AddExperienceToPlayer"};
inline constexpr ServerCall<FunctionBaseRequest, LevelInfo> GetProfileExperienceMethod{"GetProfileExperienceData"};
inline constexpr ServerCall<FunctionKeyRequest, LevelTable> GetProfileLevelTableMethod{"GetProfileLevelTable"};

}  // namespace vq::ServerFunctions
