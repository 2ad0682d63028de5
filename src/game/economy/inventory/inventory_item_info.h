#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/inventory/quob_inventory_item.h"
#include "protocol/economy/crafting.h"

namespace vq {

class ItemUpgradeDrawer;

/// Tells of one owned item, and equips, unequips, uses, throws out or upgrades it. It asks nothing before it acts.
class InventoryItemInfo : public Component {
public:
    Ref<Text> Name, Description, CustomData;
    Ref<vq::Image> Icon;
    Ref<SceneObject> EquipButton, UnEquipButton, ConsumeButton, ThrowButton, UpgradeButton;
    Ref<SceneObject> CountContainer, UpgradeLevelContainer, RecipeContainer, UpgradeContainer;
    Color CustomDataTitleColor = Color::Hex(0x4a3a63);
    Color CustomDataValueColor = Color::Hex(0x80739a);
    COMPONENT(InventoryItemInfo, Name, Description, CustomData, Icon, EquipButton, UnEquipButton, ConsumeButton,
              ThrowButton, UpgradeButton, CountContainer, UpgradeLevelContainer, RecipeContainer, UpgradeContainer,
              CustomDataTitleColor, CustomDataValueColor);

    const InventoryItemPtr& Item() const { return item_; }
    void Draw(InventoryItemPtr item);

    void ClickEquip();
    void ClickUnequip();
    void ClickConsume();
    void ClickThowOut();  ///< Throws the item out.
    void ClickUpgrade();
    void ClickClose() { Object().SetActive(false); }
    OPERATIONS(ClickEquip, ClickUnequip, ClickConsume, ClickThowOut, ClickUpgrade, ClickClose);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void DrawFields();
    void DrawCustomData();
    void OnUpgradeDependency(const CraftStateContainer& state);
    /// Closes the window at the answer, and shows a failure over what lies behind.
    template <class Result>
    Callback<const Result&> CloseOnAnswer();

    InventoryItemPtr item_;
    Ref<ItemUpgradeDrawer> upgradeDrawer_;
};

}  // namespace vq
