/*
 * Shows the player's lootboxes, opens or unlocks the chosen one, presents the loot and counts
 * boxes on a badge. Load fetches the list and the scroller calls OnSlotSpawn for the slots; a
 * slot's toggle then reports its box to OnBoxSelected, which picks the button to show. Opening and
 * unlocking act on that selection, and their answers arrive later, when the selection may have
 * changed.
 */
#include "game/economy/lootboxes/lootbox_window.h"

#include "engine/device/device.h"
#include "engine/ui/markup.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/core/config/icons_data.h"
#include "game/backend/ui/texts/txt_handlers.h"
#include "game/backend/ui/ui_view.h"
#include "game/backend/ui/widgets/simple_icon.h"
#include "game/backend/ui/window_request.h"
#include "game/economy/economy_prefabs.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/catalog_utils.h"
#include "game/economy/items/quob_items_module.h"

namespace vq {
namespace {

IQuobInventory& Module() {
    return QuobModule::Get<IQuobInventory>();
}

/// The catalogue's name of the item, or nothing when the catalogue does not know it.
std::string NameOf(const std::string& itemID) {
    const BaseItemPtr item = QuobModule::Get<QuobItemsModule>().GetFromCache(itemID);
    // A display name equal to the id counts as no name, so the raw id is not shown to the player.
    return item && item->DisplayName != itemID ? item->DisplayName : "";
}

}  // namespace

void LootBoxWindow::OnCreate() {
    Scroller->OnSpawn.Add(this, &LootBoxWindow::OnSlotSpawn);
}

void LootBoxWindow::OnDestroy() {
    // The scroller may be destroyed before the window, hence the test.
    if (Scroller) Scroller->OnSpawn.Remove(this);
}

void LootBoxWindow::OnEnable() {
    Scroller->Clear();
    Load();
    // The price depends on the time left, so it is worked out again while the window is open.
    Every(1, 1, [this] { ShowUnlockPrice(); });
}

void LootBoxWindow::Load() {
    // Both buttons stay hidden until a box is selected, so a failed request or an empty list
    // offers neither.
    OpenBtn->SetActive(false);
    UnlockBtn->SetActive(false);
    const auto loaded = [this](const QuobGetLootboxesResult& result) {
        if (!result.IsSuccess) return;
        Group->SetAllOff();
        // Must be stored before the spawn, because OnSlotSpawn indexes currentBoxes_.
        currentBoxes_ = result.Lootboxes;
        Scroller->SpawnItems(QuobScriptable::Get<LootboxPrefabs>().LootBoxSlot, int(currentBoxes_.size()));
    };
    // A window that was closed in the meantime asks again when it opens.
    Module().GetLootboxes(Ask(this, loaded, LateAnswer::Ignore, OnFailure::Handle));
}

void LootBoxWindow::OnSlotSpawn(SceneObject& view, int index) {
    auto& slot = view.Require<LootBoxSlot>();
    // The box and the action have to be in place before the toggle is switched on, since OnToggle
    // passes both on. Switching on slot 0 makes the first box the default choice.
    slot.Configurate(currentBoxes_[index], Group);
    slot.SetSelectAction({this, &LootBoxWindow::OnBoxSelected});
    if (index == 0) slot.SetToggleValue(true);
}

void LootBoxWindow::OnBoxSelected(const LootboxItemPtr& box, LootBoxSlot& slot) {
    selectedBox_ = box;
    selectedSlot_ = &slot;
    // Exactly one of the two buttons shows, depending on the lock at the moment of selection.
    OpenBtn->SetActive(!box->LockedByTimer());
    UnlockBtn->SetActive(box->LockedByTimer());
    ShowUnlockPrice();
}

void LootBoxWindow::ShowUnlockPrice() {
    if (!UnlockPrice || !selectedBox_ || !selectedBox_->UnlockDate) return;
    const EarlyUnlockPrice& early = QuobModule::Get<QuobItemsModule>().LootboxTable().EarlyUnlock;
    // The price is for the remaining wait: a box due at 12:00 is priced for 15 minutes at 11:45.
    UnlockPrice->Display(early.For(*selectedBox_->UnlockDate - Device::Now()));
}

void LootBoxWindow::OpenLootBox() {
    if (!selectedBox_) return;
    const auto opened = [this](const QuobOpenLootboxResult& result) {
        Load();
        UIView::Show<LootBoxResult>(QuobScriptable::Get<LootboxPrefabs>().LootBoxResult).Display(result);
    };
    Module().OpenLootbox(selectedBox_->ItemID, selectedBox_->InstanceID, Ask(this, opened));
}

void LootBoxWindow::UnlockLootBox() {
    if (!selectedBox_) return;
    // Slot and instance id are copied, because the player may select another box before the answer
    // comes.
    const Ref<LootBoxSlot> slot = selectedSlot_;
    const std::string box = selectedBox_->InstanceID;
    const auto unlocked = [this, slot, box](const QuobUnlockLootboxTimerResult& result) {
        // The slot of the request, unless a reload has given it another box since.
        if (!slot || !slot->Box() || slot->Box()->InstanceID != box) return;
        slot->Configurate(result.UpdatedInstance, Group);
        // The buttons follow the selected slot, so they change only if the unlocked one is still
        // selected.
        if (slot.Get() == selectedSlot_.Get()) OnBoxSelected(result.UpdatedInstance, *slot);
    };
    Module().UnlockLootboxTimer(box, Ask(this, unlocked));
}

void LootBoxSlot::OnCreate() {
    toggle_ = GetInChildren<vq::Toggle>(Inactive::Include);
    toggle_->onChanged.Add(this, &LootBoxSlot::OnToggle);
}

void LootBoxSlot::OnToggle(bool on) {
    // Switching off is not a choice, and a toggle can change before the slot has been given a box.
    if (on && box_) selectAction_(box_, *this);
}

void LootBoxSlot::Configurate(LootboxItemPtr box, ToggleGroup* group) {
    box_ = std::move(box);
    Icon->SetSprite(QuobScriptable::Get<ItemsIcons>().GetSprite(box_->ItemID));
    if (Title) Title->SetLiteral(box_->DisplayName);
    toggle_->SetGroup(group);
    Locker->SetActive(box_->LockedByTimer());
}

// Checks the lock again after a frame, so the locker disappears when the timer runs out without a
// reload. A locked box without a date shows an empty label.
void LootBoxSlot::OnAfterFrame() {
    if (!box_) return;
    const bool locked = box_->LockedByTimer();
    Locker->SetActive(locked);
    if (!locked) return;
    TimerLabel->SetText(box_->UnlockDate ? LootboxUtils::GetNextDateNotification(*box_->UnlockDate) : "");
}

std::vector<std::string> LootBoxResult::IdsOf(const InventoryItems& items) {
    std::vector<std::string> ids;
    for (const InventoryItemPtr& item : items) ids.push_back(item->ItemID);
    return ids;
}

// The pool grows by one icon at a time, so indexes must be asked for in sequence: with 3 icons in
// the pool, index 3 is valid and index 5 is not.
SimpleIcon& LootBoxResult::IconAt(size_t index, SceneObject& root) {
    if (index >= LootPool.size()) {
        const SceneObject& prefab = *QuobScriptable::Get<CommonPrefabs>().SimpleIcon;
        LootPool.push_back(&Instantiate(prefab, &root).Require<SimpleIcon>());
    }
    SimpleIcon& icon = *LootPool[index];
    icon.Object().SetActive(true);
    return icon;
}

void LootBoxResult::Display(const std::vector<std::string>& items, const Amounts& currencies) {
    // Icons are reused between displays; hiding them first keeps leftovers of a longer result from
    // showing.
    for (SimpleIcon* icon : LootPool) icon->Object().SetActive(false);
    for (size_t i = 0; i < items.size(); ++i) {
        SimpleIcon& icon = IconAt(i, *BundleRoot);
        icon.DrawItem(items[i]);
        // Under the picture goes the item's name; an icon that showed a currency before would keep its amount.
        const std::string name = NameOf(items[i]);
        name.empty() ? icon.HideValue() : icon.DrawValue(EscapeMarkup(name));
    }
    // Currencies continue after the items in the same pool: 3 items take places 0 to 2, and 2
    // currencies take 3 and 4. The final index is thus the total, and 0 means that nothing came.
    size_t index = items.size();
    for (const auto& [code, amount] : currencies) {
        SimpleIcon& icon = IconAt(index++, *CurrencyRoot);
        icon.DrawCurrency(code);
        icon.DrawValue(CatalogUtils::CurrencyValueToString(code, amount));
    }
    if (Empty) Empty->SetActive(index == 0);
}

void LootBoxBadge::OnCreate() {
    // The cached count fills the badge until the server answers.
    UpdateCount(Module().GetLootboxesBadgeFromCache().Count);
}

// An added box is counted from the cache at once, while an opened one makes the badge ask the
// server again.
void LootBoxBadge::OnEnable() {
    Listen(Module().OnLootboxAdded,
           [this](const InventoryItemPtr&) { UpdateCount(int(Module().GetLootboxesFromCache().Lootboxes.size())); });
    Listen(Module().OnLootboxOpen, [this](const LootboxBundle&) { AskServer(); });
    AskServer();
}

void LootBoxBadge::AskServer() {
    // Failures are handled here too, and show as a count of 0.
    const auto counted = [this](const QuobBadgeResult& result) { UpdateCount(result.IsSuccess ? result.Count : 0); };
    // A badge shows the last answer that came, whether or not it is on by then.
    Module().GetLootboxesBadge(Ask(this, counted, LateAnswer::Take, OnFailure::Handle));
}

}  // namespace vq
