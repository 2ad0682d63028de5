#pragma once

#include "game/economy/inventory/quob_inventory_item.h"

namespace vq {

/// An owned lootbox. One that the lootbox table does not list has no slots and is never locked.
class QuobLootboxInventoryItem : public QuobInventoryItem {
public:
    QuobLootboxInventoryItem(const ItemInstance& instance, BaseItemPtr baseItem);

    std::optional<Date> UnlockDate;  ///< Stays set when the lock is lifted early.
    std::vector<DropSlot> RewardSlots;

    /// Whole seconds; 0 or less once the box can be opened.
    int GetLeftSecondsToUnlock() const;
    bool LockedByTimer() const { return GetLeftSecondsToUnlock() > 0; }

private:
    bool forceUnlocked_ = false;
};

using LootboxItemPtr = std::shared_ptr<QuobLootboxInventoryItem>;
using LootboxItems = std::vector<LootboxItemPtr>;

}  // namespace vq
