#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "game/economy/inventory/quob_inventory_item.h"

namespace vq {

struct QuobGetInventoryResult;

/// The item picker's grid.
class SimpleItemScroller : public PreloadScroller<InventoryItemPtr> {
public:
    COMPONENT(SimpleItemScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

/// An item of the picker, a toggle of the picker's group: switched on, it is the one chosen.
class SimpleItemDrawer : public Component, public IScrollableItem<InventoryItemPtr> {
public:
    Ref<vq::Image> Icon;
    Ref<Text> Title;
    COMPONENT(SimpleItemDrawer, Icon, Title);

    void Configure(Callback<const QuobInventoryItem&> selectAction, ToggleGroup& group);
    void Display(const InventoryItemPtr& item) override;
    const InventoryItemPtr& Item() const { return item_; }

private:
    void OnCreate() override;
    void OnToggle(bool on);

    Ref<vq::Toggle> toggle_;
    InventoryItemPtr item_;
    Callback<const QuobInventoryItem&> selectAction_;
};

/// The item picker: what the player owns and does not wear, freshly fetched. A tap chooses an item, and Send, there
/// only once one is chosen, offers it in the chat.
class SelectItemPopup : public Component {
public:
    Ref<SimpleItemScroller> Scroller;
    Ref<SceneObject> SendButton;
    Ref<ToggleGroup> Group;
    COMPONENT(SelectItemPopup, Scroller, SendButton, Group);

    /// Each time with nothing chosen.
    void Show(Callback<const QuobInventoryItem&> selectAction);
    const InventoryItemPtr& SelectedItem() const { return selectedItem_; }

    void SelectItemHandler();
    void ClosePopup() { Object().SetActive(false); }
    OPERATIONS(SelectItemHandler, ClosePopup);

private:
    void OnInventory(const QuobGetInventoryResult& result);
    void OnSelectItem(const QuobInventoryItem& item);

    Callback<const QuobInventoryItem&> selectAction_;
    InventoryItemPtr selectedItem_;
};

}  // namespace vq
