#pragma once

#include "protocol/economy/reward.h"
#include "server/cloud/call.h"

namespace vq::server {

/// Grants a reward's items, lootboxes and currencies to a profile or a clan, but not its experience.
GrantRewardResult GrantGoods(Call& call, const std::string& owner, const RewardObject& reward);

/// Grants the whole reward. The result also lists what came with any level that its experience reached.
GrantRewardResult GrantReward(Call& call, const std::string& profile, const RewardObject& reward);

/// For loading: throws `InputError` when the reward names what the title does not have. `where` names the document.
void CheckReward(const Features& features, const RewardObject& reward, std::string_view where);

}  // namespace vq::server
