/*
 * Shows the player's items in two lists, one of unequipped items by category and one of equipped
 * items. Choosing a tab sets the category and asks the inventory module for its items; the answer
 * is stored as the current list, and the scroller's spawn handler then fills each slot from it by
 * index. Equipping and unequipping load both lists again, while using, removing and upgrading
 * touch just the slot concerned, found by instance id.
 */
#include "game/economy/inventory/inventory_window.h"

#include "game/backend/ui/texts/txt_handlers.h"
#include "game/backend/ui/ui_view.h"
#include "game/backend/ui/widgets/base_tab.h"
#include "game/backend/ui/window_request.h"
#include "game/economy/crafting/quob_crafting_module.h"
#include "game/economy/economy_prefabs.h"
#include "game/economy/inventory/inventory_item_info.h"
#include "game/economy/inventory/inventory_slot.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/quob_items_module.h"

namespace vq {
namespace {

IQuobInventory& Module() {
    return QuobModule::Get<IQuobInventory>();
}

const InventoryPrefabs& Prefabs() {
    return QuobScriptable::Get<InventoryPrefabs>();
}

}  // namespace

void ShowItemInfo(const InventoryItemPtr& item) {
    UIView::Show<InventoryItemInfo>(Prefabs().ItemInfo).Draw(item);
}

void Inventory::OnCreate() {
    CategoryScroller->OnSpawn.Add(this, &Inventory::OnTabSpawn);
    ItemsScroller->OnSpawn.Add(this, &Inventory::OnSlotSpawn);
}

void Inventory::OnDestroy() {
    CategoryScroller->OnSpawn.Remove(this);
    ItemsScroller->OnSpawn.Remove(this);
}

void Inventory::OnEnable() {
    IQuobInventory& inventory = Module();
    Listen(inventory.OnItemEquiped, &Inventory::OnEquipmentChange);
    Listen(inventory.OnItemUnEquiped, &Inventory::OnEquipmentChange);
    Listen(inventory.OnItemUsageCountChange, &Inventory::OnUsageChange);
    Listen(inventory.OnItemRemoved, &Inventory::OnItemRemoved);
    Listen(QuobModule::Get<ICrafting>().OnItemUpgraded, &Inventory::OnItemUpgraded);
    DrawCategories();
}

void Inventory::DrawCategories() {
    CategoryGroup->SetAllOff();
    // The list must be complete before the tabs spawn, because `OnTabSpawn` reads both its size
    // and its entries. The added title makes index 0 the tab for everything, so there is a first
    // tab even without categories.
    currentCategories_ = QuobModule::Get<IQuobItems>().ItemCategories;
    currentCategories_.insert(currentCategories_.begin(), std::string(UIUtils::ALL_MENU_TITLE));
    CategoryScroller->SpawnItems(Prefabs().CategoryTab, int(currentCategories_.size()));
    // Done last, as `OnTabSpawn` switches each tab off. The first load comes through this tab's
    // select action and not from a direct call.
    CategoryScroller->AllItems.front()->Require<Toggle>().SetOn(true);
}

void Inventory::OnTabSpawn(SceneObject& tab, int index) {
    RectTransform& list = RectTransform::Of(*CategoryScroller);
    // The tabs share the width evenly: a list 600 wide with 5 entries gives 120 to each.
    RectTransform::Of(tab).SetWidth(list.Size().x / float(currentCategories_.size()));
    auto& toggle = tab.Require<Toggle>();
    toggle.SetGroup(CategoryGroup);
    toggle.SetOn(false);
    auto& title = tab.Require<BaseTab<std::string>>();
    title.SetTabObject(currentCategories_[index]);
    title.SetSelectAction({this, &Inventory::SelectCategory});
}

void Inventory::SelectCategory(const std::string& category) {
    // Stored before the load, which reads it from the field.
    currentCategory_ = category;
    ShowAnew();
    // Empties the list at once, so the former category is not on show while the new one loads. A
    // reload after equipping skips this and keeps the old slots until the answer.
    ItemsScroller->Clear();
    LoadCategory();
}

void Inventory::LoadCategory() {
    const Done<QuobGetInventoryResult> done = Ask(this, &Inventory::OnItems, LateAnswer::Ignore, OnFailure::Handle);
    // This title stands for no filter. Passed on as a category, it would be compared with the
    // items' own category names.
    if (currentCategory_ == UIUtils::ALL_MENU_TITLE) return Module().GetInventory(done);
    Module().GetInventoryByCategory(currentCategory_, done);
}

void Inventory::OnItems(const QuobGetInventoryResult& result) {
    if (!result.IsSuccess) return;
    // Lootboxes and items in trading drop out here as well as equipped ones. The list is set
    // before spawning, since `OnSlotSpawn` indexes into it.
    currentItems_ = result.NonEquippedItems();
    // Views are reused for other items, so what an earlier load showed is forgotten.
    slotCache_.clear();
    ItemsScroller->SpawnItems(Prefabs().InventorySlot, int(currentItems_.size()));
}

void Inventory::OnSlotSpawn(SceneObject& view, int index) {
    auto& slot = view.Require<InventorySlot>();
    slotCache_[currentItems_[index]->InstanceID] = &slot;
    slot.Init(currentItems_[index], ShowItemInfo);
}

InventorySlot* Inventory::SlotOf(const std::string& instanceID) const {
    InventorySlot* slot = slotCache_.ValueOr(instanceID, nullptr);
    // A view may have been bound to another item since it was cached. An entry made for item A
    // whose slot now holds B therefore gives null for A.
    return slot && slot->Item() && slot->Item()->InstanceID == instanceID ? slot : nullptr;
}

void Inventory::OnUsageChange(const ItemUsesCountChange& change) {
    InventorySlot* slot = SlotOf(change.ItemInventoryID);
    if (!slot) return;
    // The slot is hidden and not taken out of the list, so the indexes of the others still fit
    // `currentItems_`.
    if (change.UsesLeft == 0) return slot->Object().SetActive(false);
    // Binding comes before the count, because `UpdateCount` picks the colour from the bound item.
    if (change.ChangedItem) slot->UpdateItem(change.ChangedItem);
    slot->UpdateCount(change.UsesLeft);
}

void Inventory::OnItemRemoved(const std::string& instanceID) {
    // Using up an item can raise both this event and the usage change; hiding the slot twice does
    // no harm.
    if (InventorySlot* slot = SlotOf(instanceID)) slot->Object().SetActive(false);
}

void Inventory::OnItemUpgraded(const InventoryItemPtr& item) {
    // Only the bound item changes, so the next click opens the upgraded one; picture and count are
    // not redrawn.
    if (InventorySlot* slot = SlotOf(item->InstanceID)) slot->UpdateItem(item);
}

void Equipments::OnEnable() {
    // Subscribed before `Load`, so that the handler is in place when the answer spawns slots.
    ItemsScroller->OnSpawn.Add(this, &Equipments::OnSlotSpawn);
    const auto reload = [this](const InventoryItemPtr&) { Load(); };
    Listen(Module().OnItemEquiped, reload);
    Listen(Module().OnItemUnEquiped, reload);
    Load();
}

void Equipments::OnDisable() {
    ItemsScroller->OnSpawn.Remove(this);
}

void Equipments::Load() {
    const auto loaded = [this](const QuobGetInventoryResult& result) {
        // A failed load leaves the slots of the last good one on show.
        if (!result.IsSuccess) return;
        currentItems_ = result.EquippedItems();
        ItemsScroller->SpawnItems(Prefabs().InventorySlot, int(currentItems_.size()));
    };
    Module().GetInventory(Ask(this, loaded, LateAnswer::Ignore, OnFailure::Handle));
}

void Equipments::OnSlotSpawn(SceneObject& view, int index) {
    view.Require<InventorySlot>().Init(currentItems_[index], ShowItemInfo);
}

}  // namespace vq
