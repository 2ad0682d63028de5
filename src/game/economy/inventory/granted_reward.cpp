/*
 * Refetches granted balances from the server, but adds granted items straight from the reward.
 */
#include "game/economy/inventory/granted_reward.h"

#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/catalog_utils.h"

namespace vq {

void TakeGrantedReward(const GrantRewardResult& reward, const std::function<void()>& between) {
    if (!reward.GrantedCurrencies.empty())
        QuobModule::Get<QuobCurrencyModule>().ChangeRequest(reward.GrantedCurrencies);
    // Runs even if no currency was granted. Calling an empty `std::function` would throw, hence
    // the test.
    if (between) between();
    if (!reward.GrantedInstances.empty())
        QuobModule::Get<QuobInventoryModule>().AddRequest(CatalogUtils::ToQuobInventoryItems(reward.GrantedInstances));
}

}  // namespace vq
