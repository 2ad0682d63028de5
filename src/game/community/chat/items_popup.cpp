/*
 * Lets the player pick one item from a grid and hands it to the caller. Show clears the last
 * choice and asks for the inventory; the answer is filtered and spawned into cells, which report
 * to the popup when switched on. The popup holds the choice until SelectItemHandler passes it to
 * the caller's action and closes.
 */
#include "game/community/chat/items_popup.h"

#include "game/backend/ui/window_request.h"
#include "game/community/chat/chat_prefabs.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/item_sprites.h"

namespace vq {

void SimpleItemDrawer::OnCreate() {
    toggle_ = &Require<vq::Toggle>();
    toggle_->onChanged.Add(this, &SimpleItemDrawer::OnToggle);
}

void SimpleItemDrawer::Configure(Callback<const QuobInventoryItem&> selectAction, ToggleGroup& group) {
    selectAction_ = std::move(selectAction);
    toggle_->SetGroup(&group);
}

void SimpleItemDrawer::Display(const InventoryItemPtr& item) {
    item_ = item;
    // Silent, because item_ is already the new item and a change event should not pass through a
    // reused cell.
    toggle_->SetOnSilently(false);
    Icon->SetSprite(AvatarUtils::GetSprite(*item));
    Title->SetLiteral(item->DisplayName);
}

void SimpleItemDrawer::OnToggle(bool on) {
    if (on && item_) selectAction_(*item_);
}

void SelectItemPopup::Show(Callback<const QuobInventoryItem&> selectAction) {
    selectAction_ = std::move(selectAction);
    selectedItem_.reset();
    SendButton->SetActive(false);
    // Cells ignore being switched off, so this clears old marks without choosing anything.
    Group->SetAllOff();
    QuobModule::Get<QuobInventoryModule>().GetInventory(Ask(this, &SelectItemPopup::OnInventory));
}

void SelectItemPopup::OnInventory(const QuobGetInventoryResult& result) {
    InventoryItems offered = result.NonEquippedItems();
    // What is being traded is promised elsewhere, and the chat would refuse it.
    std::erase_if(offered, [](const InventoryItemPtr& item) { return item->IsInTrading; });
    // Each item has a cell of its own: the pool grows to however many there are now.
    Scroller->PoolCount = int(offered.size());
    const Ref<SceneObject>& cellTemplate = QuobScriptable::Get<ChatPrefabs>().ItemSlot;
    // The cells are wired here because Display receives just the item, not the action or the
    // group.
    for (SceneObject* cell : Scroller->Spawn(cellTemplate, std::move(offered)))
        cell->Require<SimpleItemDrawer>().Configure({this, &SelectItemPopup::OnSelectItem}, *Group);
}

void SelectItemPopup::OnSelectItem(const QuobInventoryItem& item) {
    // A copy of its own, so the choice does not depend on the cell or list it came from.
    selectedItem_ = std::make_shared<QuobInventoryItem>(item);
    SendButton->SetActive(true);
}

void SelectItemPopup::SelectItemHandler() {
    if (!selectedItem_) return;
    const InventoryItemPtr chosen = selectedItem_;  // a copy, which the action cannot reset
    selectAction_(*chosen);
    ClosePopup();
}

}  // namespace vq
