#include "game/economy/inventory/granted_reward.h"

#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/catalog_utils.h"

namespace vq {

void TakeGrantedReward(const GrantRewardResult& reward) {
    QuobModule::Get<QuobCurrencyModule>().ChangeRequest(reward.GrantedCurrencies);
    QuobModule::Get<QuobInventoryModule>().AddRequest(CatalogUtils::ToQuobInventoryItems(reward.GrantedInstances));
}

}  // namespace vq
