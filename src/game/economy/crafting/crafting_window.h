#pragma once

#include "engine/ui/button.h"
#include "game/backend/ui/lists/base_scroller.h"
#include "game/economy/inventory/inventory_slot.h"
#include "protocol/economy/crafting.h"

namespace vq {

class RecipeDependencyDrawer;

/// Where a recipe is dropped to be crafted.
class CraftDropArea : public Component, public IDropContainer {
public:
    Event<DraggableInventorySlot&> OnDropSlot;
    COMPONENT(CraftDropArea);

    /// Anything but a draggable slot is ignored.
    void OnDropItem(SceneObject& dropped) override;
};

/// The forge: a recipe dragged onto its drop area shows what it makes and what it takes, and one button crafts it.
/// Dragging the recipe away again empties it.
class CraftingWindow : public Component {
public:
    Ref<CraftDropArea> DropArea;
    Ref<SceneObject> RootDrop;  ///< Holds the dropped recipe.
    Ref<SceneObject> DragAndDropNotification;
    Ref<RecipeDependencyDrawer> DependencyDrawer;
    Ref<Button> CraftButton;
    COMPONENT(CraftingWindow, DropArea, RootDrop, DragAndDropNotification, DependencyDrawer, CraftButton);

    DraggableInventorySlot* DroppedSlot() const { return droppedSlot_; }

    void LoadRecipe(const QuobInventoryItem& item);
    void UnloadRecipe();
    void CraftItem();
    OPERATIONS(CraftItem);

private:
    void OnCreate() override;
    void OnEnable() override { UnloadRecipe(); }
    void OnDisable() override { ReleaseDroppedSlot(); }
    void OnDestroy() override;

    void OnDropInventoryItem(DraggableInventorySlot& slot);
    void OnCancelCraft();
    void OnGetRecipeDependency(const CraftStateContainer& state);
    /// Puts the dropped recipe back in the list, and empties the window.
    void ReleaseDroppedSlot();

    Ref<DraggableInventorySlot> droppedSlot_;
};

/// The player's recipes, to drag into the forge.
class RecipeInventory : public Component {
public:
    Ref<BaseScroller> ItemsScroller;
    COMPONENT(RecipeInventory, ItemsScroller);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnSlotSpawn(SceneObject& slot, int index);

    InventoryItems currentItems_;
};

}  // namespace vq
