/*
 * Shows one inventory item and carries out the actions on it. `Draw` stores the item, then fills
 * the fields and the custom data from it. For an upgradable item it also loads the upgrade drawer,
 * whose event decides whether the upgrade button can be pressed. Equipping, consuming and removing
 * close the window when the answer comes, while an upgrade redraws it with the item returned.
 */
#include "game/economy/inventory/inventory_item_info.h"

#include "base/error.h"
#include "engine/ui/control.h"
#include "game/accounts/auth_data.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/texts/text_utils.h"
#include "game/backend/ui/window_request.h"
#include "game/economy/crafting/dependency_drawers.h"
#include "game/economy/crafting/quob_crafting_module.h"
#include "game/economy/inventory/item_texts.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/item_sprites.h"
#include "protocol/economy/item_custom_data.h"

namespace vq {
namespace {

IQuobInventory& Module() {
    return QuobModule::Get<IQuobInventory>();
}

/// Whether the horse wears it, rather than it being gear that is equipped.
bool IsWorn(const QuobInventoryItem& item) {
    // Either index is enough, and 0 counts as a valid one. An item without such data is not worn.
    const auto look = item.GetCustomData<ItemsCustomDataQuob>();
    return look && (look->msnm >= 0 || look->mtnm >= 0);
}

/// Whether the login has already filled the caches that a dependency can be checked against.
bool FromCache() {
    // Both must be preloaded: with only one of them, the drawers are told not to use the caches.
    const auto& login = QuobScriptable::Get<AuthData>();
    return login.PreloadCurrency && login.PreloadInventory;
}

/// The text named Value inside a container, or else its first.
Text* ValueIn(SceneObject& container) {
    SceneObject* value = container.FindDescendant("Value");
    return value ? &value->Require<Text>() : container.GetInChildren<Text>(Inactive::Include);
}

}  // namespace

void InventoryItemInfo::OnCreate() {
    upgradeDrawer_ = &UpgradeContainer->Require<ItemUpgradeDrawer>();
    // Paired with the removal in `OnDestroy`, so that the drawer does not call a window that is
    // gone.
    upgradeDrawer_->OnGetDependency.Add(this, &InventoryItemInfo::OnUpgradeDependency);
}

void InventoryItemInfo::OnDestroy() {
    if (upgradeDrawer_) upgradeDrawer_->OnGetDependency.Remove(this);
}

void InventoryItemInfo::Draw(InventoryItemPtr item) {
    // Shown for another item, it no longer hears what was asked about the one before.
    ShowAnew();
    // Stored first, because both drawing steps read `item_` rather than take a parameter.
    item_ = std::move(item);
    DrawFields();
    DrawCustomData();
}

void InventoryItemInfo::DrawFields() {
    if (!item_) return;
    const QuobInventoryItem& item = *item_;
    // An equipped piece of gear offers only Unequip, whereas something worn keeps its Equip button
    // in either state.
    EquipButton->SetActive((item.IsEquippable && !item.Equipped) || IsWorn(item));
    UnEquipButton->SetActive(item.Equipped);
    ConsumeButton->SetActive(item.IsConsumable);
    CountContainer->SetActive(item.IsConsumable);
    UpgradeButton->SetActive(item.IsUpgradable && !item.IsMaxUpgrade());
    RecipeContainer->SetActive(item.IsRecipe);
    UpgradeLevelContainer->SetActive(item.IsUpgradable);
    UpgradeContainer->SetActive(item.IsUpgradable);
    // Switched off before the drawer loads, as its event may switch it on again. In the other
    // order, an answer that came at once would be lost.
    UpgradeButton->Require<Control>().SetInteractable(false);

    // An item without a count shows an empty text, not 0.
    if (item.IsConsumable) ValueIn(*CountContainer)->SetText(item.Count ? std::to_string(*item.Count) : "");
    if (item.IsUpgradable) {
        ValueIn(*UpgradeLevelContainer)->SetText(std::to_string(item.UpgradeIndex));
        upgradeDrawer_->Load(item_, FromCache());
    }
    if (item.IsRecipe) RecipeContainer->Require<RecipeDependencyDrawer>().Load(item.ItemID, FromCache());
    Name->SetLiteral(item.DisplayName);
    Description->SetLiteral(item.Description);
    Icon->SetSprite(AvatarUtils::GetSprite(item));
}

void InventoryItemInfo::DrawCustomData() {
    std::string text;
    try {
        // An upgradable item shows the data of its current level.
        text = item_->IsUpgradable
                   ? TextUtils::GetCurrentUpgradeCustomDataAsReadableText(*item_, CustomDataTitleColor,
                                                                          CustomDataValueColor)
                   : TextUtils::GetCustomDataAsReadableText(*item_, CustomDataTitleColor, CustomDataValueColor);
    } catch (const InputError&) {
        // The catalogue accepts plain custom data, and none at all, that is no readable list of fields.
    }
    CustomData->SetText(text);
    // Unreadable data leaves the text empty, which hides the field and whatever it showed for the
    // item before.
    CustomData->Object().SetActive(!text.empty());
}

void InventoryItemInfo::OnUpgradeDependency(const CraftStateContainer& state) {
    // The item is checked again, since the event can come when the window shows none, or one that
    // cannot go higher.
    if (!item_ || !item_->IsUpgradable || item_->IsMaxUpgrade()) return;
    UpgradeButton->Require<Control>().SetInteractable(state.ReadyToGraft());
}

// Builds the reply that the equip, unequip, consume and remove actions share. The window closes on
// success and failure alike, and a failure then shows its error in a popup. `Result` needs only
// `IsSuccess` and `Error`.
template <class Result>
Callback<const Result&> InventoryItemInfo::CloseOnAnswer() {
    const auto close = [this](const Result& result) {
        ClickClose();
        if (!result.IsSuccess) PopupViewer::ShowFabError(result.Error);
    };
    return Ask(this, close, LateAnswer::Ignore, OnFailure::Handle);
}

void InventoryItemInfo::ClickEquip() {
    if (!item_) return;
    // What the horse wears goes on its look, as Dress up puts it on.
    if (!item_->IsEquippable && IsWorn(*item_)) {
        return Module().GetItemByInstanceID(item_->InstanceID, CloseOnAnswer<QuobGetInventoryItemResult>());
    }
    Module().EquipItem(item_->InstanceID, CloseOnAnswer<QuobChangeEquipStateResult>());
}

void InventoryItemInfo::ClickUnequip() {
    if (item_) Module().UnEquipItem(item_->InstanceID, CloseOnAnswer<QuobChangeEquipStateResult>());
}

void InventoryItemInfo::ClickConsume() {
    if (item_) Module().ConsumeItem(item_->InstanceID, CloseOnAnswer<QuobConsumeInventoryItemResult>());
}

void InventoryItemInfo::ClickThowOut() {
    if (item_) Module().RemoveInventoryItem(item_->InstanceID, CloseOnAnswer<QuobRemoveItemsResult>());
}

void InventoryItemInfo::ClickUpgrade() {
    if (!item_) return;
    const auto upgraded = [this](const QuobUpgradeItemResult& result) {
        Draw(result.UpgradedItem);
        // `Draw` may have loaded the drawer from the caches, which can lag behind what the upgrade
        // has just spent, so it is loaded again without them.
        upgradeDrawer_->Load(item_, false);
    };
    QuobModule::Get<ICrafting>().UpgradeItemToNextLevel(item_->InstanceID, Ask(this, upgraded));
}

}  // namespace vq
