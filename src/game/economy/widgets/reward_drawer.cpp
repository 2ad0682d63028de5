/*
 * Draws a reward with a pool of icons that grows when needed and is never shrunk. `Display` first
 * hides the whole pool through `Clear`, then takes icons from `ShowIcon` in order, so a missing
 * reward leaves nothing shown.
 */
#include "game/economy/widgets/reward_drawer.h"

#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/widgets/simple_icon.h"
#include "game/economy/items/quob_items_module.h"

namespace vq {
namespace {

int UsageCountOf(const std::string& itemID) {
    const auto item = std::dynamic_pointer_cast<QuobItem>(QuobModule::Get<QuobItemsModule>().GetFromCache(itemID));
    return item && item->Type == ItemType::ITEMS ? item->UsageCount : 0;
}

}  // namespace

void RewardDrawer::Display(const std::optional<RewardObject>& reward) {
    Clear();
    if (!reward) return;
    size_t next = 0;
    for (const auto* ids : {&reward->BundledItems, &reward->Lootboxes}) {
        for (const std::string& id : *ids) {
            SimpleIcon& icon = ShowIcon(next++);
            icon.DrawItem(id);
            const int count = UsageCountOf(id);
            // A reused icon may still show the number of an earlier reward, so an item without a
            // count must hide it.
            count > 0 ? icon.DrawValue(std::to_string(count)) : icon.HideValue();
        }
    }
    for (const auto& [code, amount] : reward->BundledVirtualCurrencies) {
        SimpleIcon& icon = ShowIcon(next++);
        icon.DrawCurrency(code);
        icon.DrawValue(std::to_string(amount));
    }
}

void RewardDrawer::Clear() {
    for (SimpleIcon* icon : LootPool) icon->Object().SetActive(false);
}

const SceneObject& RewardDrawer::IconTemplate() const {
    return RewardPrefab ? *RewardPrefab : *QuobScriptable::Get<CommonPrefabs>().SimpleIcon;
}

// Indexes must come in order from 0, as the pool grows by one icon at a time. With three icons
// made, a reward of five reuses 0 to 2 and makes 3 and 4.
SimpleIcon& RewardDrawer::ShowIcon(size_t index) {
    if (index == LootPool.size()) LootPool.push_back(&Instantiate(IconTemplate(), BundleRoot).Require<SimpleIcon>());
    LootPool[index]->Object().SetActive(true);
    return *LootPool[index];
}

}  // namespace vq
