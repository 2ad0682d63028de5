#include "protocol/economy/reward.h"

namespace vq {

int RewardObject::GetPositionCount() const {
    return static_cast<int>(BundledItems.size() + Lootboxes.size() + BundledVirtualCurrencies.size());
}

RewardObject RewardObject::MergeReward(const std::optional<RewardObject>& rewardToMerge) const {
    RewardObject sum = *this;
    if (!rewardToMerge) return sum;
    const RewardObject& other = *rewardToMerge;
    sum.BundledItems.insert(sum.BundledItems.end(), other.BundledItems.begin(), other.BundledItems.end());
    sum.Lootboxes.insert(sum.Lootboxes.end(), other.Lootboxes.begin(), other.Lootboxes.end());
    AddAmounts(sum.BundledVirtualCurrencies, other.BundledVirtualCurrencies);
    sum.AddExpirience = AddExpirience || other.AddExpirience;
    sum.ExpirienceValue = Experience() + other.Experience();
    return sum;
}

}  // namespace vq
