/*
 * Binds an owned item to a grid cell, and moves a draggable cell with the pointer. A drag lifts
 * the cell from its parent to the canvas; at the end a drop container under the pointer takes it,
 * or it returns to the place noted at its first drag.
 */
#include "game/economy/inventory/inventory_slot.h"

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/theme.h"
#include "game/economy/items/item_sprites.h"

namespace vq {

void InventorySlot::Init(InventoryItemPtr item, ClickAction onClick) {
    item_ = std::move(item);
    clickAction_ = std::move(onClick);
    Icon->SetSprite(AvatarUtils::GetSprite(*item_));
    if (Title) Title->SetLiteral(item_->DisplayName);
    CounterBack->SetActive(item_->Count.value_or(0) != 0);
    UpdateCount(item_->Count.value_or(0));
}

// Writes the text even for 0 and leaves showing or hiding the back to `Init`. For an item both
// consumable and stackable, the consumable colour wins.
void InventorySlot::UpdateCount(int count) {
    if (item_ && (item_->IsConsumable || item_->IsStackable))
        CounterBack->Require<Image>().SetColor(ThemeColor(item_->IsConsumable ? "leaf" : "berry"));
    Counter->SetText(std::to_string(count));
}

void DraggableInventorySlot::OnCreate() {
    if (const Canvas* canvas = GetInParents<Canvas>()) CanvasParent = &canvas->Object();
}

void DraggableInventorySlot::ReturnToInitialPosition() {
    if (!LastParent) return;
    // The parent comes first, since the index counts among its children.
    Object().SetParent(LastParent);
    Object().SetSiblingIndex(LastBindIndex);
}

void DraggableInventorySlot::OnBeginDrag(const UiPointer& pointer) {
    // Noted once, before the move to the canvas, so later drags do not change where the slot
    // returns.
    if (!LastParent) {
        LastParent = Object().Parent();
        LastBindIndex = Object().SiblingIndex();
    }
    // A window is made on a backstage first, so the canvas is looked for again at the first drag.
    if (!CanvasParent) OnCreate();
    if (CanvasParent) SetParent(*CanvasParent);
    OnDrag(pointer);
    OnStartDrag.Raise();
}

void DraggableInventorySlot::OnDrag(const UiPointer& pointer) {
    Object().SetPosition({pointer.position, 0});
}

void DraggableInventorySlot::OnEndDrag(const UiPointer& pointer) {
    for (SceneObject* hit : CastWidgets(pointer.position)) {
        // The dragged slot lies under the pointer itself and must not count as its own target.
        if (hit->IsWithin(Object())) continue;
        if (auto* container = hit->GetInParents<IDropContainer>()) return container->OnDropItem(Object());
    }
    ReturnToInitialPosition();
}

}  // namespace vq
