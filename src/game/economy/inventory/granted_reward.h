#pragma once

#include "protocol/economy/reward.h"

namespace vq {

/// Brings the caches in line with a reward that the server has paid: refetches its currencies, then adds its items.
void TakeGrantedReward(const GrantRewardResult& reward);

}  // namespace vq
