#pragma once

#include "game/backend/core/quob_module.h"
#include "protocol/economy/roulette.h"

namespace vq {

struct QuobGetRouletteTableResult : QuobBaseResult {
    RouletteTable Table;
};

struct QuobSpinRouletteResult : QuobBaseResult {
    GrantRewardResult RewardResult;
    RoulettePosition Position;  ///< The one that the server drew.
};

class QuobRouletteModule : public QuobModule {
public:
    void GetRouletteTable(Done<QuobGetRouletteTableResult> done);
    /// When it calls back, the inventory holds the prize and the balances are being refetched.
    void Spin(Done<QuobSpinRouletteResult> done);

private:
    QuobPrice spinPrice_;  ///< As the last table said; it is refetched after each spin.
};

using IRoulette = QuobRouletteModule;

}  // namespace vq
