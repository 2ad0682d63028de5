/*
 * Works out when an owned lootbox may be opened. The constructor looks the item id up in the
 * lootbox table and fixes the slots and unlock date once; the countdown then compares that date
 * with the device's clock on each call.
 */
#include "game/economy/inventory/quob_lootbox_inventory_item.h"

#include "engine/device/device.h"

namespace vq {

QuobLootboxInventoryItem::QuobLootboxInventoryItem(const ItemInstance& instance, BaseItemPtr baseItem)
    : QuobInventoryItem(instance, baseItem) {
    const auto* lootbox = dynamic_cast<const QuobLootbox*>(baseItem.get());
    if (!lootbox || !lootbox->LootboxTable) return;
    const std::optional<LootBoxEntity> entity = lootbox->LootboxTable->GetDropEntityForItem(ItemID);
    if (!entity) return;
    forceUnlocked_ = instance.Flag(ItemDataKeys::TimerUnlockKey);
    RewardSlots = entity->Slots;
    UnlockDate = entity->UnlockDate(instance);
}

int QuobLootboxInventoryItem::GetLeftSecondsToUnlock() const {
    if (forceUnlocked_ || !UnlockDate) return 0;
    // Part seconds are cut off, so with 0.9 seconds left this gives 0 and the box already counts
    // as unlocked.
    return static_cast<int>((*UnlockDate - Device::Now()) / std::chrono::seconds(1));
}

}  // namespace vq
