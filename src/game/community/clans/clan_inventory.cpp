/*
 * Fills the two sides of the clan's inventory screen and moves an item across on a tap. A side
 * asks for its list, draws the items that are not equipped, and gives each view its tap action;
 * the tap puts a yes/no question, and only a yes sends the transfer. Once the move is made, the
 * side calls `UpdateRequest`, which the screen has pointed at its own `Reload`, so both sides are
 * read again.
 */
#include "game/community/clans/clan_inventory.h"

#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/window_request.h"
#include "game/community/clans/quob_clan_module.h"
#include "game/economy/economy_prefabs.h"
#include "game/economy/inventory/inventory_slot.h"
#include "game/economy/inventory/quob_inventory_module.h"

namespace vq {
namespace {

IClan& Clan() {
    return QuobModule::Get<IClan>();
}

}  // namespace

void ClanInventorySide::Draw(const QuobGetInventoryResult& result) {
    Scroller->HideAll();
    InventoryItems items = result.NonEquippedItems();
    // The views are not redrawn as the list scrolls, so it is given no more than they can show.
    if (std::ssize(items) > Scroller->PoolCount) items.resize(std::max(Scroller->PoolCount, 0));
    const std::vector<Ref<SceneObject>>& views =
        Scroller->Spawn(QuobScriptable::Get<InventoryPrefabs>().InventorySlot, items);
    // Views and items are paired by position; the second bound covers a spawn that returns fewer
    // views than items.
    for (size_t index = 0; index < items.size() && index < views.size(); ++index) {
        views[index]->Require<InventorySlot>().Init(items[index], {this, &ClanInventorySide::SelectAction});
    }
}

void ClanInventorySide::Confirm(std::string question, Callback<> move) {
    PopupViewer::ShowYesNoPopup({"Transfer Item", std::move(question), std::move(move)});
}

void ClanInventorySide::Moved() {
    if (UpdateRequest) UpdateRequest();
}

void ProfileInventoryInsideClan::Reload() {
    QuobModule::Get<QuobInventoryModule>().GetInventory(Ask(this, &ProfileInventoryInsideClan::Draw));
}

void ProfileInventoryInsideClan::SelectAction(const InventoryItemPtr& item) {
    // The id is copied because `item` is only a reference, and the player answers the question
    // after this call has returned.
    const auto move = [this, id = item->InstanceID] {
        Clan().TransferItemFromProfileToClan(id, Ask(this, &ProfileInventoryInsideClan::Moved, LateAnswer::Take));
    };
    Confirm("Are you sure you want to move the item to the clan's inventory?", {this, move});
}

void ClanInventoryDrawer::Reload() {
    Clan().GetClanInventory(QuobModule::Get<QuobProfileModule>().ClanID(), Ask(this, &ClanInventoryDrawer::Draw));
}

void ClanInventoryDrawer::SelectAction(const InventoryItemPtr& item) {
    const auto move = [this, id = item->InstanceID] {
        Clan().TransferItemFromClanToProfile(id, Ask(this, &ClanInventoryDrawer::Moved, LateAnswer::Take));
    };
    Confirm("Are you sure you want to move the item to yours inventory?", {this, move});
}

void ClanInventoryScreen::OnSceneStart() {
    // The two members differ in type, and a braced list in a loop needs one type, hence the casts
    // to the base.
    for (ClanInventorySide* side : {static_cast<ClanInventorySide*>(ProfileInventory.Get()),
                                    static_cast<ClanInventorySide*>(ClanInventory.Get())}) {
        side->UpdateRequest = {this, &ClanInventoryScreen::Reload};
    }
}

void ClanInventoryScreen::Show() {
    ClanScreenBase::Show();
    Reload();
}

void ClanInventoryScreen::Reload() {
    ProfileInventory->Reload();
    ClanInventory->Reload();
}

}  // namespace vq
