// The inventory module's lootboxes.

#include "game/accounts/profile/signed_in.h"
#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/inventory/fab_inventory.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/catalog_utils.h"
#include "game/economy/items/quob_items_module.h"

namespace vq {
namespace {

using namespace CatalogUtils;

// Gathers the ids of all catalogue lootboxes into one JSON text, built anew for each backend query
// below.
std::string CatalogLootboxIDs() {
    std::vector<std::string> ids;
    for (const LootboxPtr& box : QuobModule::Get<QuobItemsModule>().AllLootboxes()) ids.push_back(box->ItemID);
    return JsonPlugin::ToJsonCompress(ids);
}

}  // namespace

QuobGetLootboxesResult QuobInventoryModule::GetLootboxesFromCache(Done<QuobGetLootboxesResult> done) const {
    auto result = Succeeded<QuobGetLootboxesResult>();
    for (const auto& entry : lootboxes_) result.Lootboxes.push_back(entry.second);
    done(result);
    return result;
}

// Counts the boxes among the cached items in `items_`, not the entries of `lootboxes_`.
QuobBadgeResult QuobInventoryModule::GetLootboxesBadgeFromCache(Done<QuobBadgeResult> done) const {
    const QuobBadgeResult result{Succeeded(), int(GetInventoryFromCache().Lootboxes().size())};
    done(result);
    return result;
}

// The category is matched here, by exact name, and an empty one keeps every box. The lambda holds
// its own copy of the name for when the answer comes. The cache is not touched.
void QuobInventoryModule::GetLootboxesByCategory(const std::string& category, Done<QuobGetLootboxesResult> done) {
    const auto take = [category](auto& body, auto& result) {
        for (const ItemInstance& instance : body.Instances) {
            const LootboxItemPtr box = ToQuobLootboxInventoryItem(instance);
            if (category.empty() || box->Category == category) result.Lootboxes.push_back(box);
        }
    };
    FabExecuter::Get<FabInventory>().GetLootBoxes(SignedInID(), CatalogLootboxIDs(), Answer(done, take));
}

void QuobInventoryModule::GetLootboxesBadge(Done<QuobBadgeResult> done) {
    const auto take = [](auto& body, auto& result) { result.Count = body.Count; };
    FabExecuter::Get<FabInventory>().GetLootBoxesBadge(SignedInID(), CatalogLootboxIDs(), Answer(done, take));
}

void QuobInventoryModule::OpenLootbox(ID item, ID instance, Done<QuobOpenLootboxResult> done) {
    // Taking the result as its `LootboxBundle` base lets the assignment fill the contents and
    // leave the `QuobBaseResult` part alone.
    const auto take = [this](auto& body, LootboxBundle& bundle) {
        bundle = {ToQuobInventoryItems(body.GrantedInstances), body.GrantedCurrencies};
        // For a player who is no longer signed in the bundle is filled, but no cache changes and
        // no event goes out.
        if (!IsSignedIn(body.TargetID)) return;
        // Raised before the grants are cached, so a listener has to take them from the bundle.
        OnLootboxOpen.Raise(bundle);
        AddRequest(bundle.GrantedItems);
        Get<QuobCurrencyModule>().ChangeRequest(bundle.Currencies);
    };
    FabExecuter::Get<FabInventory>().UnlockContainer(SignedInID(), item, instance, Answer(done, take));
}

void QuobInventoryModule::UnlockLootboxTimer(ID instance, Done<QuobUnlockLootboxTimerResult> done) {
    // The owner is noted at the request and compared at the answer, so a late answer does not
    // write into another player's cache.
    const auto take = [this, owner = SignedInID()](auto& body, auto& result) {
        result.UpdatedInstance = ToQuobLootboxInventoryItem(body.UpdatedInstance);
        if (!IsSignedIn(owner)) return;
        OnLootboxTimerUnlocked.Raise(result.UpdatedInstance);
        // Replaces the item in `items_` and, when its type is lootbox, the entry in `lootboxes_`
        // too.
        UpdateRequest(ToQuobInventoryItem(body.UpdatedInstance));
        // An early end of the wait was paid for.
        Get<QuobCurrencyModule>().ChangeRequest(Get<QuobItemsModule>().LootboxTable().EarlyUnlock.CurrencyCode);
    };
    FabExecuter::Get<FabInventory>().UnlockLootboxTimer(SignedInID(), instance, Answer(done, take));
}

}  // namespace vq
