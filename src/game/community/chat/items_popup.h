#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/inventory/quob_inventory_item.h"

namespace vq {

struct QuobGetInventoryResult;

/// One item of the picker; a tap chooses it.
class ItemSlot : public Component {
public:
    Ref<vq::Image> Icon;
    Ref<Text> Title;
    COMPONENT(ItemSlot, Icon, Title);

    Callback<const QuobInventoryItem&> OnChoose;

    void Display(const InventoryItemPtr& item);
    void Choose() {
        if (item_) OnChoose(*item_);
    }
    OPERATIONS(Choose);

private:
    InventoryItemPtr item_;
};

/// The item picker: what the player owns and does not wear, freshly fetched. Choosing one closes it.
class ItemsPopup : public Component {
public:
    Ref<SceneObject> Grid;
    COMPONENT(ItemsPopup, Grid);

    static void Show(Callback<const QuobInventoryItem&> onChoose);

    void Close() { Object().SetActive(false); }
    OPERATIONS(Close);

private:
    void OnEnable() override;
    void OnInventory(const QuobGetInventoryResult& result);

    Callback<const QuobInventoryItem&> onChoose_;
    std::vector<Ref<SceneObject>> slots_;
};

}  // namespace vq
