#pragma once

#include <functional>

#include "protocol/economy/reward.h"

namespace vq {

/// Brings the caches in line with a reward that the server has paid: asks the currency module to refetch the codes
/// that it granted, runs `between`, then adds the items that it granted. A step with nothing to it is left out.
void TakeGrantedReward(const GrantRewardResult& reward, const std::function<void()>& between = {});

}  // namespace vq
