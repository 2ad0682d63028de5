/*
 * Lets a player see the roulette's table and an operator's call spin it for a profile. The table
 * is checked once at loading, so a spin can rely on its rewards and its price. A spin draws a
 * position, takes the price, grants the reward and then runs the position's events.
 */
#include "protocol/economy/roulette.h"

#include "server/cloud/accounts/profile_actions.h"
#include "server/cloud/economy/rewards.h"
#include "server/cloud/economy/wallet.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

RouletteTable GetTable(Call& call) {
    return call.Get<RouletteTable>();
}

FunctionSpinRouletteResult Spin(Call& call) {
    const RouletteTable& table = call.Get<RouletteTable>();
    const RoulettePosition* position = call.dice.ByWeight(table.Positions);
    // This comes before the payment, so that nobody pays for a roulette without prizes.
    if (!position) Refuse(ErrorCode::ROULETTE_NOT_CONFIGURED, "The roulette has no prizes");
    // A price that is not valid makes the spin free.
    if (table.SpinPrice.IsValid())
        Wallet(call, call.profile).Spend(table.SpinPrice.CurrencyID, table.SpinPrice.CurrencyValue);
    GrantRewardResult reward = GrantReward(call, call.profile, position->Reward);
    RunProfileActions(call, call.profile, position->Events);
    return {std::move(reward), *position};
}

}  // namespace

void AddRoulette(Features& features) {
    const RouletteTable& table = features.Load<RouletteTable>(TitleKeys::Roulette);
    for (const RoulettePosition& position : table.Positions)
        CheckReward(features, position.Reward, TitleKeys::Roulette);
    if (table.SpinPrice.IsValid()) {
        CheckCurrencies(features, {{table.SpinPrice.CurrencyID, table.SpinPrice.CurrencyValue}}, "roulette's price");
        // `CheckCurrencies` looks at the code alone. `Wallet::Spend` refuses a negative amount, so
        // such a price would make every spin fail.
        if (table.SpinPrice.CurrencyValue < 0) throw InputError("the roulette's price is below nothing");
    }
    features.Read(ServerFunctions::GetRouletteTableMethod, Right::Player, GetTable);
    features.Write(ServerFunctions::SpinRouletteMethod, Right::Operator, Spin);
}

}  // namespace vq::server
