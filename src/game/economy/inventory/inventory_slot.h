#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"
#include "game/economy/inventory/quob_inventory_item.h"

namespace vq {

/// One owned item in a grid: its picture, and its count on a coloured back.
class InventorySlot : public Component {
public:
    using ClickAction = Callback<const InventoryItemPtr&>;

    Ref<vq::Image> Icon;
    Ref<SceneObject> CounterBack;  ///< Holds an image; shown only for a count that is not 0.
    Ref<Text> Counter;
    Ref<Text> Title;  ///< The item's name, where the cell has room for it.
    COMPONENT(InventorySlot, Icon, CounterBack, Counter, Title);
    OPERATIONS(ClickSlot);

    const InventoryItemPtr& Item() const { return item_; }

    void Init(InventoryItemPtr item, ClickAction onClick);
    /// Binds another item without redrawing.
    void UpdateItem(InventoryItemPtr item) { item_ = std::move(item); }
    void UpdateCount(int count);
    void ClickSlot() {
        if (item_) clickAction_(item_);
    }

private:
    InventoryItemPtr item_;
    ClickAction clickAction_;
};

/// A place that takes a dragged slot.
class IDropContainer {
public:
    virtual void OnDropItem(SceneObject& dropped) = 0;

protected:
    ~IDropContainer() = default;
};

/// A slot that the player drags onto an `IDropContainer`. Let go anywhere else, it goes back to where it was.
class DraggableInventorySlot : public InventorySlot, public DragHandler {
public:
    Event<> OnStartDrag;
    COMPONENT(DraggableInventorySlot);

    /// Back under its parent before the first drag, at its index there.
    void ReturnToInitialPosition();
    void SetParent(SceneObject& parent) { Object().SetParent(&parent); }

    bool DragsAtOnce() const override { return true; }
    void OnBeginDrag(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void OnEndDrag(const UiPointer& pointer) override;

private:
    void OnCreate() override;

    Ref<SceneObject> CanvasParent;
    Ref<SceneObject> LastParent;
    int LastBindIndex = 0;
};

}  // namespace vq
