#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/inventory/quob_inventory_item.h"
#include "game/economy/widgets/economy_scrollers.h"

namespace vq {

/// The list of what a craft or an upgrade needs, against what the player has.
class ItemDependencyDrawer : public Component {
public:
    Ref<ItemDependencyScroller> Scroller;
    COMPONENT(ItemDependencyDrawer, Scroller);

    void Draw(const CraftStateContainer& state);
};

/// One line of that list: the picture, what is needed and what there is, with a tick or a cross.
class DependencySlot : public Component, public IScrollableItem<ItemDependencyState> {
public:
    Ref<Text> NeedTitle, PresentTitle;
    Ref<vq::Image> Icon;
    Ref<SceneObject> CheckMark, Close;
    COMPONENT(DependencySlot, NeedTitle, PresentTitle, Icon, CheckMark, Close);

    void Display(const ItemDependencyState& state) override;
};

/// What a recipe makes, and what it takes.
class RecipeDependencyDrawer : public Component {
public:
    Ref<SceneObject> TargetContainer, DependencyContainer;
    Ref<vq::Image> TargetIcon;
    Ref<Text> TargetTitle, TargetDescription;
    Ref<ItemDependencyDrawer> DependencyDrawer;
    bool Resize = true;  ///< Whether it fits its height to what it shows.
    COMPONENT(RecipeDependencyDrawer, TargetContainer, DependencyContainer, TargetIcon, TargetTitle, TargetDescription,
              DependencyDrawer, Resize);

    /// After each successful read, with what the recipe takes.
    Event<const CraftStateContainer&> OnGetDependency;

    /// `fromCache` compares with the caches; otherwise the server is asked.
    void Load(const std::string& recipeItemID, bool fromCache);

private:
    void Draw(const std::string& itemToCraft, const CraftStateContainer& state);
};

/// An item's next upgrade level: its title, what it changes and what it takes.
class ItemUpgradeDrawer : public Component {
public:
    Ref<SceneObject> DependencyContainer;
    Color CustomDataTitleColor = Color::Hex(0x4a3a63);
    Color CustomDataValueColor = Color::Hex(0x80739a);
    Ref<Text> UpgradeTitle, UpgradeData;
    Ref<ItemDependencyDrawer> DependencyDrawer;
    bool Resize = true;  ///< Whether it fits its height to what it shows.
    COMPONENT(ItemUpgradeDrawer, DependencyContainer, CustomDataTitleColor, CustomDataValueColor, UpgradeTitle,
              UpgradeData, DependencyDrawer, Resize);

    /// After each successful read, with what the next level takes.
    Event<const CraftStateContainer&> OnGetDependency;

    void Load(const InventoryItemPtr& item, bool fromCache);

private:
    void DrawDependencies(const CraftStateContainer& state);
};

}  // namespace vq
