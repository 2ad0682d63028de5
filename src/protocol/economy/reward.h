#pragma once

#include "protocol/economy/currency.h"
#include "protocol/economy/item_instance.h"

namespace vq {

/// What a level, a roulette position, a task or any other part of the meta-game gives.
struct RewardObject {
    std::vector<std::string> BundledItems;
    std::vector<std::string> Lootboxes;
    Amounts BundledVirtualCurrencies;
    bool AddExpirience = false;  ///< Whether it gives profile experience...
    int ExpirienceValue = 0;     ///< ...and how much.
    RECORD(RewardObject, BundledItems, Lootboxes, BundledVirtualCurrencies, AddExpirience, ExpirienceValue);

    bool IsEmpty() const { return GetPositionCount() == 0 && Experience() <= 0; }
    /// How many icons it takes to show. Experience has none.
    int GetPositionCount() const;
    int Experience() const { return AddExpirience ? ExpirienceValue : 0; }
    /// The sum of the two.
    [[nodiscard]] RewardObject MergeReward(const std::optional<RewardObject>& rewardToMerge) const;
};

struct GrantRewardResult {
    std::optional<RewardObject> OriginReward;  ///< What was paid out; an answer may leave it out.
    std::vector<ItemInstance> GrantedInstances;
    Amounts GrantedCurrencies;
    RECORD(GrantRewardResult, OriginReward, GrantedInstances, GrantedCurrencies);
};

}  // namespace vq
