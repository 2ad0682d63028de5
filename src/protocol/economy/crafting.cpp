/*
 * Compares what a craft or an upgrade needs with what the player has. The caller supplies the
 * stocks as functions, and Compare asks them once for each needed id, so nothing here reads an
 * inventory itself. The upgrade state builds on the same comparison for the level after the
 * current one.
 */
#include "protocol/economy/crafting.h"

#include <algorithm>

namespace vq {
namespace {

// Amounts can exceed an int: 3000000000 becomes 2147483647 instead of wrapping to a negative
// number.
int Saturated(int64_t count) {
    return static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max()));
}

TextMap<ItemDependencyState> Compare(const Amounts& needs, const CraftStateContainer::Stock& stock,
                                     ItemDependencyType type) {
    TextMap<ItemDependencyState> states;
    for (const auto& [id, need] : needs) states.Append(id) = {id, Saturated(need), Saturated(stock(id)), type};
    return states;
}

// True for an empty map, so a recipe that needs nothing counts as ready.
bool AllThere(const TextMap<ItemDependencyState>& states) {
    return std::ranges::all_of(states, [](const auto& entry) { return entry.second.IsValid(); });
}

}  // namespace

CraftStateContainer CraftStateContainer::Of(const QuobItemDependency& needs, const Stock& items,
                                            const Stock& currencies) {
    return {Compare(needs.ItemsDependencies, items, ItemDependencyType::ITEM),
            Compare(needs.CurrencyDependecies, currencies, ItemDependencyType::CURRENCY)};
}

bool CraftStateContainer::IsItemsReady() const {
    return AllThere(ItemsState);
}

bool CraftStateContainer::IsCurrenciesReady() const {
    return AllThere(CurrenciesState);
}

std::vector<ItemDependencyState> CraftStateContainer::GetDependencyList() const {
    std::vector<ItemDependencyState> list;
    for (const auto& [id, state] : ItemsState) list.push_back(state);
    for (const auto& [code, state] : CurrenciesState) list.push_back(state);
    return list;
}

FunctionGetNextUpgradeStateResult FunctionGetNextUpgradeStateResult::Of(std::string profileID,
                                                                        const ItemInstance& instance,
                                                                        const UpgradeLevels& levels,
                                                                        const CraftStateContainer::Stock& items,
                                                                        const CraftStateContainer::Stock& currencies) {
    // The values fill the first three fields by position, so the order of ProfileID, ItemID and
    // InventoryItemID in the struct matters.
    FunctionGetNextUpgradeStateResult state{std::move(profileID), instance.ItemId, instance.ItemInstanceId};
    state.NextUpgradeIndex = state.CurrentUpgradeIndex = instance.UpgradeIndex();
    // The signed size makes an empty list give -1, so an item without levels is at its maximum.
    // With three levels, index 2 is the maximum.
    state.IsMax = state.CurrentUpgradeIndex >= std::ssize(levels) - 1;
    if (!state.IsMax) {
        // The index moves on before it is used: from level 1 this reads level 2. At the maximum
        // the dependency state stays empty and would report itself ready, so callers must look at
        // IsMax first.
        state.NextUpgradeState = levels[++state.NextUpgradeIndex];
        state.DependencyState = CraftStateContainer::Of(*state.NextUpgradeState, items, currencies);
    }
    return state;
}

}  // namespace vq
