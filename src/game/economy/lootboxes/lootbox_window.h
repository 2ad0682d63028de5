#pragma once

#include "game/backend/ui/widgets/purchase_button.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/backend/ui/base_badge.h"
#include "game/backend/ui/lists/base_scroller.h"
#include "game/economy/inventory/inventory_results.h"
#include "protocol/economy/reward.h"

namespace vq {

class LootBoxSlot;
class SimpleIcon;

/// The player's lootboxes: one is chosen, and opened, or its lock is lifted first.
class LootBoxWindow : public Component {
public:
    Ref<SceneObject> OpenBtn, UnlockBtn;
    Ref<PurchaseButton> UnlockPrice;  ///< On the unlock button: what ending the wait now costs.
    Ref<BaseScroller> Scroller;
    Ref<ToggleGroup> Group;
    COMPONENT(LootBoxWindow, OpenBtn, UnlockBtn, UnlockPrice, Scroller, Group);

    const LootboxItemPtr& SelectedBox() const { return selectedBox_; }

    void OpenLootBox();
    void UnlockLootBox();
    OPERATIONS(OpenLootBox, UnlockLootBox);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Load();
    void OnSlotSpawn(SceneObject& slot, int index);
    void OnBoxSelected(const LootboxItemPtr& box, LootBoxSlot& slot);
    /// The price falls as the wait runs down.
    void ShowUnlockPrice();

    LootboxItems currentBoxes_;
    LootboxItemPtr selectedBox_;
    Ref<LootBoxSlot> selectedSlot_;
};

/// One lootbox of that list, with its lock and the time that it has left.
class LootBoxSlot : public Component {
public:
    using SelectAction = Callback<const LootboxItemPtr&, LootBoxSlot&>;

    Ref<vq::Image> Icon;
    Ref<SceneObject> Locker;
    Ref<Text> TimerLabel;
    Ref<Text> Title;  ///< The box's name.
    COMPONENT(LootBoxSlot, Icon, Locker, TimerLabel, Title);

    const LootboxItemPtr& Box() const { return box_; }

    void Configurate(LootboxItemPtr box, ToggleGroup* group);
    void SetSelectAction(SelectAction action) { selectAction_ = std::move(action); }
    void SetToggleValue(bool on) { toggle_->SetOn(on); }

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    void OnToggle(bool on);

    LootboxItemPtr box_;
    SelectAction selectAction_;
    Ref<vq::Toggle> toggle_;
};

/// What a lootbox or a reward has given: the items first, then the currencies with their amounts.
class LootBoxResult : public Component {
public:
    Ref<SceneObject> CurrencyRoot, BundleRoot;
    Ref<SceneObject> Empty;  ///< Shown when nothing came.
    COMPONENT(LootBoxResult, CurrencyRoot, BundleRoot, Empty);

    void Display(const QuobOpenLootboxResult& result) { Display(IdsOf(result.GrantedItems), result.Currencies); }
    void Display(const GrantRewardResult& result) {
        Display(result.OriginReward.value_or(RewardObject{}).BundledItems, result.GrantedCurrencies);
    }
    void Close() { Object().SetActive(false); }
    OPERATIONS(Close);

private:
    static std::vector<std::string> IdsOf(const InventoryItems& items);
    void Display(const std::vector<std::string>& items, const Amounts& currencies);
    /// The icon at that place of the pool, made under `root` if the pool is shorter.
    SimpleIcon& IconAt(size_t index, SceneObject& root);

    std::vector<Ref<SimpleIcon>> LootPool;
};

/// How many lootboxes the player holds.
class LootBoxBadge : public BaseBadge {
public:
    COMPONENT(LootBoxBadge);

private:
    void OnCreate() override;
    void OnEnable() override;

    void AskServer();
};

}  // namespace vq
