#include "game/economy/roulette/quob_roulette_module.h"

#include "game/accounts/profile/signed_in.h"
#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/catalog_utils.h"
#include "game/economy/roulette/fab_roulette.h"

namespace vq {

void QuobRouletteModule::GetRouletteTable(Done<QuobGetRouletteTableResult> done) {
    const auto take = [](auto& table, auto& result) { result.Table = table; };
    FabExecuter::Get<FabRoulette>().GetRouletteTable(SignedInID(), Answer(done, take));
}

void QuobRouletteModule::Spin(Done<QuobSpinRouletteResult> done) {
    const auto take = [player = SignedInID()](FunctionSpinRouletteResult& body, auto& result) {
        result.RewardResult = body.RewardResult;
        result.Position = body.DroppedPosition;
        if (!IsSignedIn(player)) return;
        Get<QuobCurrencyModule>().ChangeRequest(body.RewardResult.GrantedCurrencies);
        Get<QuobInventoryModule>().AddRequest(CatalogUtils::ToQuobInventoryItems(body.RewardResult.GrantedInstances));
    };
    FabExecuter::Get<FabRoulette>().SpinRoulette(SignedInID(), Answer(done, take));
}

}  // namespace vq
