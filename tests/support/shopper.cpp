/*
 * Buys for a player and reads back what they own, with a new call to the service for each question
 * and nothing cached. `Count` builds on `InstancesOf`, which filters the whole inventory from
 * `Items`.
 */
#include "support/shopper.h"

#include "server/cloud/economy/rewards.h"

namespace vq {

Outcome<PurchaseItemResult> Shopper::Buy(std::string item, int price, std::string store, std::string code) const {
    return Call(ServiceCalls::PurchaseItem,
                PurchaseItemRequest{std::string(CatalogKeys::Items), item, code, price, store});
}

QuobCurrency Shopper::Currency(std::string_view code) const {
    return Call(ServerFunctions::GetProfileCurrencyMethod)->Currencies.ValueOr(code, {});
}

std::vector<ItemInstance> Shopper::Items() const {
    return Call(ServerFunctions::GetProfileInventoryMethod)->Instances;
}

std::vector<ItemInstance> Shopper::InstancesOf(std::string_view item) const {
    std::vector<ItemInstance> instances = Items();
    // Erasing keeps the order of the rest, on which `InstanceOf` relies when it takes the first as
    // the newest.
    std::erase_if(instances, [&](const ItemInstance& instance) { return instance.ItemId != item; });
    return instances;
}

int Shopper::Count(std::string_view item) const {
    int count = 0;
    // Two stacks with 3 and 2 uses left count as 5, while an instance without `RemainingUses`
    // counts as 1.
    for (const ItemInstance& instance : InstancesOf(item)) count += instance.RemainingUses.value_or(1);
    return count;
}

// With the default of 0 coins, the grant still holds a GD entry of 0.
void Give(server::CloudService& service, const TestPlayer& player, const std::vector<std::string>& items, int coins) {
    service.Administer([&](server::Call& call) {
        server::GrantGoods(call, player.id, {.BundledItems = items, .BundledVirtualCurrencies = {{"GD", coins}}});
    });
}

}  // namespace vq
