#include "game/community/chat/items_popup.h"

#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/ui_view.h"
#include "game/backend/ui/window_request.h"
#include "game/community/chat/chat_prefabs.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/item_sprites.h"

namespace vq {

void ItemSlot::Display(const InventoryItemPtr& item) {
    item_ = item;
    Icon->SetSprite(AvatarUtils::GetSprite(*item));
    Title->SetLiteral(item->DisplayName);
}

void ItemsPopup::Show(Callback<const QuobInventoryItem&> onChoose) {
    auto& popup = UIView::Show<ItemsPopup>(QuobScriptable::Get<PopupPrefabs>().ItemsPopup);
    popup.onChoose_ = std::move(onChoose);
}

void ItemsPopup::OnEnable() {
    for (SceneObject* slot : slots_) slot->SetActive(false);
    QuobModule::Get<QuobInventoryModule>().GetInventory(Ask(this, &ItemsPopup::OnInventory));
}

void ItemsPopup::OnInventory(const QuobGetInventoryResult& result) {
    InventoryItems offered;
    // What the horse wears stays on it, and what is being traded is promised elsewhere.
    for (const InventoryItemPtr& item : result.QuobInstances)
        if (!item->Equipped && !item->IsInTrading) offered.push_back(item);
    const Ref<SceneObject>& slotTemplate = QuobScriptable::Get<ChatPrefabs>().ItemSlot;
    while (slots_.size() < offered.size()) slots_.push_back(&Instantiate(*slotTemplate, Grid));
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i]->SetActive(i < offered.size());
        if (i >= offered.size()) continue;
        auto& slot = slots_[i]->Require<ItemSlot>();
        slot.Display(offered[i]);
        slot.OnChoose = {this, [this](const QuobInventoryItem& item) {
                             const Callback<const QuobInventoryItem&> chosen = onChoose_;
                             Close();
                             chosen(item);
                         }};
    }
}

}  // namespace vq
