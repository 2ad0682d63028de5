/*
 * Turns a recipe slot dropped on the forge into a craft request and writes the outcome back to
 * that slot. The window's state is droppedSlot_: a drop sets it, and UnloadRecipe clears it along
 * with the display. The drawer's report on the ingredients decides whether the craft button can be
 * pressed. RecipeInventory separately fetches the recipes and spawns the slots to drag.
 */
#include "game/economy/crafting/crafting_window.h"

#include "game/backend/ui/window_request.h"
#include "game/economy/crafting/dependency_drawers.h"
#include "game/economy/crafting/quob_crafting_module.h"
#include "game/economy/economy_prefabs.h"
#include "game/economy/inventory/quob_inventory_module.h"

namespace vq {

void CraftDropArea::OnDropItem(SceneObject& dropped) {
    if (auto* slot = dropped.GetComponent<DraggableInventorySlot>()) OnDropSlot.Raise(*slot);
}

void CraftingWindow::OnCreate() {
    DropArea->OnDropSlot.Add(this, &CraftingWindow::OnDropInventoryItem);
    DependencyDrawer->OnGetDependency.Add(this, &CraftingWindow::OnGetRecipeDependency);
}

void CraftingWindow::OnDestroy() {
    if (DropArea) DropArea->OnDropSlot.Remove(this);
    if (DependencyDrawer) DependencyDrawer->OnGetDependency.Remove(this);
}

void CraftingWindow::UnloadRecipe() {
    DragAndDropNotification->SetActive(true);
    DependencyDrawer->Object().SetActive(false);
    // Stays off until OnGetRecipeDependency reports that the loaded recipe is ready.
    CraftButton->SetInteractable(false);
    droppedSlot_ = nullptr;
}

void CraftingWindow::ReleaseDroppedSlot() {
    if (!droppedSlot_) return;
    droppedSlot_->OnStartDrag.Remove(this);
    droppedSlot_->ReturnToInitialPosition();
    // Goes last because it clears droppedSlot_, which the lines above still need.
    UnloadRecipe();
}

void CraftingWindow::OnDropInventoryItem(DraggableInventorySlot& slot) {
    // Sends the previous recipe back first, so the forge holds one at a time. If the same slot is
    // dropped again, this also removes its old drag listener before a new one is added.
    ReleaseDroppedSlot();
    droppedSlot_ = &slot;
    slot.SetParent(*RootDrop);
    LoadRecipe(*slot.Item());
    slot.OnStartDrag.Add(this, [this] { OnCancelCraft(); });
}

void CraftingWindow::LoadRecipe(const QuobInventoryItem& item) {
    DependencyDrawer->Object().SetActive(true);
    DragAndDropNotification->SetActive(false);
    DependencyDrawer->Load(item.ItemID, false);
}

// Unlike ReleaseDroppedSlot, this does not send the slot back, because the player is dragging it
// at that moment.
void CraftingWindow::OnCancelCraft() {
    if (droppedSlot_) droppedSlot_->OnStartDrag.Remove(this);
    UnloadRecipe();
}

void CraftingWindow::OnGetRecipeDependency(const CraftStateContainer& state) {
    CraftButton->SetInteractable(state.ReadyToGraft());
}

void CraftingWindow::CraftItem() {
    if (!droppedSlot_) return;
    // The callback keeps its own slot and instance ID, as droppedSlot_ may have changed by the
    // time the answer comes.
    const Ref<DraggableInventorySlot> slot = droppedSlot_;
    const std::string recipe = slot->Item()->InstanceID;
    const auto crafted = [this, slot, recipe](const QuobCraftResult& result) {
        // The recipe of the request was used, whichever is in the forge by now.
        if (slot && slot->Item() && slot->Item()->InstanceID == recipe) {
            // A different recipe dropped in the meantime stays in the forge.
            if (slot.Get() == droppedSlot_.Get()) ReleaseDroppedSlot();
            slot->ReturnToInitialPosition();
            if (std::ranges::count(result.SpendedInstancesIDs, recipe) > 0) {
                slot->Object().SetActive(false);
            } else {
                // A recipe good for several crafts stays, with one use less.
                slot->Item()->SpendCount(result.ConsumedItems.ValueOr(recipe, 0));
                // A recipe with 3 uses of which 1 was consumed now shows 2, and one without a
                // count shows 0.
                slot->UpdateCount(slot->Item()->Count.value_or(0));
            }
        }
        if (!droppedSlot_) UnloadRecipe();
        PopupViewer::ShowItemPopup(result.CraftedItemInstance->ItemID, "You are successfully craft item");
    };
    QuobModule::Get<ICrafting>().CraftItemFromRecipe(recipe, Ask(this, crafted));
}

void RecipeInventory::OnCreate() {
    ItemsScroller->OnSpawn.Add(this, &RecipeInventory::OnSlotSpawn);
}

void RecipeInventory::OnDestroy() {
    if (ItemsScroller) ItemsScroller->OnSpawn.Remove(this);
}

void RecipeInventory::OnEnable() {
    const auto loaded = [this](const QuobGetInventoryResult& result) {
        if (!result.IsSuccess) return;
        // Has to be stored before the slots are spawned, because OnSlotSpawn looks each one up
        // here by index.
        currentItems_ = result.RecipeItems();
        ItemsScroller->SpawnItems(QuobScriptable::Get<CraftPrefabs>().RecipeSlot, int(currentItems_.size()));
    };
    QuobModule::Get<IQuobInventory>().GetInventory(Ask(this, loaded, LateAnswer::Ignore, OnFailure::Handle));
}

void RecipeInventory::OnSlotSpawn(SceneObject& view, int index) {
    // Recipes are used by dragging them, so a tap does nothing.
    view.Require<InventorySlot>().Init(currentItems_[index], {});
}

}  // namespace vq
