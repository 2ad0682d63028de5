#pragma once

#include "engine/ui/toggle.h"
#include "game/backend/ui/lists/base_scroller.h"
#include "game/economy/inventory/inventory_results.h"

namespace vq {

class InventorySlot;

/// The player's items by category, except what is equipped. It follows equipping, using up, throwing out and
/// upgrading wherever they happen.
class Inventory : public Component {
public:
    Ref<ToggleGroup> CategoryGroup;
    Ref<BaseScroller> CategoryScroller, ItemsScroller;
    COMPONENT(Inventory, CategoryGroup, CategoryScroller, ItemsScroller);

    const std::string& CurrentCategory() const { return currentCategory_; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void DrawCategories();
    void OnTabSpawn(SceneObject& tab, int index);
    void SelectCategory(const std::string& category);
    void LoadCategory();
    void OnItems(const QuobGetInventoryResult& result);
    void OnSlotSpawn(SceneObject& slot, int index);

    void OnEquipmentChange(const InventoryItemPtr&) { LoadCategory(); }
    void OnUsageChange(const ItemUsesCountChange& change);
    void OnItemRemoved(const std::string& instanceID);
    void OnItemUpgraded(const InventoryItemPtr& item);
    /// The slot that shows that instance now, or null.
    InventorySlot* SlotOf(const std::string& instanceID) const;

    std::vector<std::string> currentCategories_;
    std::string currentCategory_;
    InventoryItems currentItems_;
    TextMap<Ref<InventorySlot>> slotCache_;  ///< By instance id, for the last load only.
};

/// What the horse has on. It is drawn again whenever anything is put on or taken off.
class Equipments : public Component {
public:
    Ref<BaseScroller> ItemsScroller;
    COMPONENT(Equipments, ItemsScroller);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Load();
    void OnSlotSpawn(SceneObject& slot, int index);

    InventoryItems currentItems_;
};

/// Opens the window that tells of an item and acts on it.
void ShowItemInfo(const InventoryItemPtr& item);

}  // namespace vq
