#pragma once

#include "protocol/economy/currency.h"
#include "protocol/economy/reward.h"
#include "protocol/profile_events.h"
#include "protocol/server_call.h"

namespace vq {

struct RoulettePosition {
    std::string ID;  ///< Also the key of its picture among the items' icons.
    std::string DisplayName;
    int Weight = 0;  ///< Its chance, against the sum of all weights.
    RewardObject Reward;
    ProfileEventContainer Events;
    RECORD(RoulettePosition, ID, DisplayName, Weight, Reward, Events);
};

struct RouletteTable {
    std::vector<RoulettePosition> Positions;
    QuobPrice SpinPrice;  ///< What a spin costs; nothing when it has no currency.
    RECORD(RouletteTable, Positions, SpinPrice);
};

struct FunctionSpinRouletteResult {
    GrantRewardResult RewardResult;
    RoulettePosition DroppedPosition;
    RECORD(FunctionSpinRouletteResult, RewardResult, DroppedPosition);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionBaseRequest, RouletteTable> GetRouletteTableMethod{"GetRouletteTable"};
inline constexpr ServerCall<FunctionBaseRequest, FunctionSpinRouletteResult> SpinRouletteMethod{"SpinRoulette"};

}  // namespace vq::ServerFunctions
