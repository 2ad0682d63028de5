/*
 * Joins an owned instance with its catalogue item and answers questions about its upgrade levels
 * and uses. The constructor settles the flags once; the level methods then read the catalogue's
 * list, and rely on `IsUpgradable` to know that it exists and is not empty.
 */
#include "game/economy/inventory/quob_inventory_item.h"

namespace vq {

QuobInventoryItem::QuobInventoryItem(const ItemInstance& instance, BaseItemPtr baseItem)
    : InstanceID(instance.ItemInstanceId),
      HasLifeTime(instance.Expiration.has_value()),
      Expiration(instance.Expiration),
      PurchaseDate(instance.PurchaseDate),
      Count(instance.RemainingUses),
      PurchasePrice(instance.UnitPrice),
      PurchaseCurrency(instance.UnitCurrency),
      UpgradeIndex(instance.UpgradeIndex()),
      Equipped(instance.Flag(ItemDataKeys::InventoryEquippedKey)),
      IsInTrading(instance.Flag(ItemDataKeys::InventoryTradeKey)),
      BackendInstance(instance),
      baseItem_(std::move(baseItem)) {
    ItemClass = instance.ItemClass;
    // Overwrites the whole base part, so the instance's class set above lasts only without a
    // catalogue item, and the instance's id and name must be set afterwards.
    if (baseItem_) QuobBaseItem::operator=(*baseItem_);
    ItemID = instance.ItemId;
    DisplayName = instance.DisplayName;
    // A currency is enough: a price of 0 with a currency still counts as purchased.
    if (instance.UnitPrice != 0 || !PurchaseCurrency.empty()) PurchaseAction = PurchaseType::PURCHASED;

    // Only the custom data counts here, so a pack without any is a plain item once it is owned.
    const auto data = GetCustomData<QuobItemCustomData>().value_or(QuobItemCustomData());
    IsEquippable = data.IsEquippable;
    IsConsumable = data.IsConsumable;
    IsStackable = data.IsStackable;
    IsTradable = data.IsTradable;
    IsRecipe = data.IsRecipe;
    Type = data.ItemType;
    IsUpgradable = GetUpgradeList() && !GetUpgradeList()->empty();
}

bool QuobInventoryItem::IsMaxUpgrade() const {
    // With 3 levels, index 1 is not the last, while 2 and above are.
    return IsUpgradable && UpgradeIndex >= std::ssize(*GetUpgradeList()) - 1;
}

const QuobItemUpgradeState* QuobInventoryItem::GetCurrentUpgradeData() const {
    if (!IsUpgradable) return nullptr;
    // An index beyond the list gives the last level: 5 of 3 levels reads the third.
    return IsMaxUpgrade() ? &GetUpgradeList()->back() : &(*GetUpgradeList())[UpgradeIndex];
}

const QuobItemUpgradeState* QuobInventoryItem::GetNextUpgradeData() const {
    return IsUpgradable && !IsMaxUpgrade() ? &(*GetUpgradeList())[UpgradeIndex + 1] : nullptr;
}

void QuobInventoryItem::SpendCount(uint32_t count) {
    // `cmp_greater_equal` compares true values across signedness, so a negative count is not taken
    // for a huge one. Spending 2 of 5 leaves 3.
    if (Count && std::cmp_greater_equal(*Count, count)) *Count -= count;
}

Json::Map QuobInventoryItem::FieldsOf(const QuobItemUpgradeState* level) {
    if (!level) return {};
    return CustomDataText::Fields(level->CustomDataClassName, CustomDataText::Decode(level->CustomRawData));
}

}  // namespace vq
