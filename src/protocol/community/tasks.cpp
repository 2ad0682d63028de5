/*
 * Works out, from a task's definition and the player's optional state, which tier is current,
 * which events apply, whether a level locks it and what reward is still owed. Tiered tasks take
 * events and rewards from `TierList`, others from the task itself.
 */
#include "protocol/community/tasks.h"

namespace vq {

void BaseTaskState::MarkRewardsAsGranted() {
    GrantedRewards.clear();
    // With `TierIndex` 2 this lists 0 and 1, and also 2 once the task is complete.
    for (int tier = 0; tier < TierIndex + (IsComplete ? 1 : 0); ++tier) GrantedRewards.push_back(tier);
}

const TaskTier* QuobTask::CurrentTier() const {
    // A negative index wraps to a huge `size_t`, so it too gives null.
    const size_t index = TierIndex();
    return index < TierList.size() ? &TierList[index] : nullptr;
}

ProfileEventContainer QuobTask::GetEvents() const {
    if (Type != TaskType::TIERED) return Events;
    const TaskTier* tier = CurrentTier();
    return tier ? tier->Events : ProfileEventContainer{};
}

bool QuobTask::IsLevelLocking(int level) const {
    if (!IsLockedByLevel) return false;
    switch (LevelFilter) {
        // The filter names the levels that are open: with `LockLevel` 5, level 4 is locked and 5
        // is not.
        case IntFilter::EQUAL_OR_GREATER: return level < LockLevel;
        case IntFilter::EQUAL: return level != LockLevel;
        case IntFilter::EQUAL_OR_LESS: return level > LockLevel;
    }
    return false;
}

std::optional<RewardObject> QuobTask::GetNotRewardedObject() const {
    if (Type != TaskType::TIERED) {
        if (!TaskState || TaskState->Rewarded) return std::nullopt;
        return Reward;
    }
    RewardObject merged;
    if (!TaskState) return merged;
    // The current tier is still unfinished, so it counts only on completion. The cap keeps a
    // `TierIndex` of 3 inside a list of 2.
    const size_t reached = TaskState->IsComplete ? TierList.size() : std::min<size_t>(TierIndex(), TierList.size());
    for (size_t tier = 0; tier < reached; ++tier) {
        if (std::ranges::find(TaskState->GrantedRewards, TierList[tier].Index) != TaskState->GrantedRewards.end())
            continue;
        merged = merged.MergeReward(TierList[tier].Reward);
    }
    return merged;
}

bool QuobTask::IsRewardAvailable() const {
    const std::optional<RewardObject> reward =
        Type == TaskType::TIERED ? GetNotRewardedObject() : std::optional<RewardObject>(Reward);
    return reward && !reward->IsEmpty() && TaskState && !TaskState->Rewarded;
}

void QuobTask::MarkAsNotRewarded() {
    if (!TaskState) return;
    TaskState->Rewarded = false;
    TaskState->GrantedRewards.clear();
}

std::vector<std::string> ActiveProfileTasksPoolContainer::GetSavedForPool(const std::string& pool) const {
    const std::vector<std::string>* saved = PoolStates.Find(pool);
    return saved ? *saved : std::vector<std::string>{};
}

}  // namespace vq
