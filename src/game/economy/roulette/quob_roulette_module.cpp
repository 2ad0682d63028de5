/*
 * Fetches the roulette table and spins for the signed-in player. The price from the last table is
 * remembered, so that a spin knows which currency to refetch.
 */
#include "game/economy/roulette/quob_roulette_module.h"

#include "game/accounts/profile/signed_in.h"
#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/inventory/granted_reward.h"
#include "game/economy/roulette/fab_roulette.h"

namespace vq {

void QuobRouletteModule::GetRouletteTable(Done<QuobGetRouletteTableResult> done) {
    const auto take = [this](auto& table, auto& result) {
        spinPrice_ = table.SpinPrice;
        result.Table = table;
    };
    FabExecuter::Get<FabRoulette>().GetRouletteTable(SignedInID(), Answer(done, take));
}

void QuobRouletteModule::Spin(Done<QuobSpinRouletteResult> done) {
    // The player is noted when the spin is sent. If someone else is signed in when the answer
    // comes, the result is still filled, but the prize and the balance refetch are skipped.
    const auto take = [this, player = SignedInID()](FunctionSpinRouletteResult& body, auto& result) {
        result.RewardResult = body.RewardResult;
        result.Position = body.DroppedPosition;
        if (!IsSignedIn(player)) return;
        TakeGrantedReward(body.RewardResult);
        // The spin was paid for.
        if (spinPrice_.IsValid()) Get<QuobCurrencyModule>().ChangeRequest(spinPrice_.CurrencyID);
    };
    FabExecuter::Get<FabRoulette>().SpinRoulette(SignedInID(), Answer(done, take));
}

}  // namespace vq
