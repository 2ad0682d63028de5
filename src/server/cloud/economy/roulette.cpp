#include "protocol/economy/roulette.h"

#include "server/cloud/accounts/profile_actions.h"
#include "server/cloud/economy/rewards.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

RouletteTable GetTable(Call& call) {
    return call.Get<RouletteTable>();
}

FunctionSpinRouletteResult Spin(Call& call) {
    const RoulettePosition* position = call.dice.ByWeight(call.Get<RouletteTable>().Positions);
    if (!position) Refuse(ErrorCode::ROULETTE_NOT_CONFIGURED, "The roulette has no prizes");
    GrantRewardResult reward = GrantReward(call, call.profile, position->Reward);
    RunProfileActions(call, call.profile, position->Events);
    return {std::move(reward), *position};
}

}  // namespace

void AddRoulette(Features& features) {
    for (const RoulettePosition& position : features.Load<RouletteTable>(TitleKeys::Roulette).Positions)
        CheckReward(features, position.Reward, TitleKeys::Roulette);
    features.Read(ServerFunctions::GetRouletteTableMethod, Right::Player, GetTable);
    features.Write(ServerFunctions::SpinRouletteMethod, Right::Operator, Spin);
}

}  // namespace vq::server
