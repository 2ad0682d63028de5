#include "protocol/economy/lootbox.h"

#include <algorithm>

namespace vq {
namespace {

template <class T, class Value, class Projection = std::identity>
void RemoveFirst(std::vector<T>& list, const Value& value, Projection projection = {}) {
    if (const auto found = std::ranges::find(list, value, projection); found != list.end()) list.erase(found);
}

}  // namespace

void DropCurrency::AddToTable(int value) {
    if (std::ranges::count(DropTable, value, &CurrencyDropSlot::Amount) == 0) DropTable.push_back({1, value});
}

void DropCurrency::RemoveFromTable(int value) {
    RemoveFirst(DropTable, value, &CurrencyDropSlot::Amount);
}

void DropSlot::RemoveItem(const DropItem& item) {
    RemoveFirst(ItemsToDrop, item);
}

void DropSlot::RemoveCurrency(const DropCurrency& currency) {
    RemoveFirst(CurrenciesToDrop, currency);
}

void LootBoxEntity::RemoveSlot(const DropSlot& slot) {
    RemoveFirst(Slots, slot);
}

std::optional<Date> LootBoxEntity::UnlockDate(const ItemInstance& box) const {
    if (!TimerLocked || !box.PurchaseDate) return std::nullopt;
    return *box.PurchaseDate + std::chrono::seconds(LockSeconds);
}

QuobPrice EarlyUnlockPrice::For(Duration left) const {
    if (left <= Duration::zero() || StepMinutes <= 0) return {CurrencyCode, 0};
    const int64_t steps = (left + std::chrono::minutes(StepMinutes) - Duration(1)) / std::chrono::minutes(StepMinutes);
    return {CurrencyCode, static_cast<int>(std::min<int64_t>(steps * Amount, std::numeric_limits<int>::max()))};
}

std::optional<LootBoxEntity> QuobLootboxTable::GetDropEntityForItem(std::string_view itemID) const {
    const LootBoxEntity* found = LootBoxDropTable.Find(itemID);
    if (!found) return std::nullopt;
    LootBoxEntity entity = *found;
    entity.ItemID = itemID;
    return entity;
}

}  // namespace vq
