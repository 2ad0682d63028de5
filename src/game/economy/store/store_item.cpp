#include "game/economy/store/store_item.h"

#include "game/backend/ui/texts/txt_handlers.h"
#include "game/backend/ui/window_request.h"
#include "game/economy/items/item_sprites.h"
#include "game/economy/store/quob_store_module.h"

namespace vq {

void StoreItem::Display(const QuobStoreItem& item) {
    ShowAnew();
    Item = item;
    DisplayName->SetLiteral(item.DisplayName);
    Description->SetLiteral(item.Description);
    Notification->SetText("");
    LimitResetDate.reset();
    Icon->SetSprite(AvatarUtils::GetSprite(item));
    SpawnPrices();
    if (item.HasQuantityLimit) {
        ShowLimit(item.Limitation);
    } else {
        SetButtonsActivity(true);
    }
}

void StoreItem::SpawnPrices() {
    StorePurchaseButton::ShowPrices(CurrencyPool, *PriceRoot, Item, {this, &StoreItem::Purchase});
}

void StoreItem::ShowLimit(const std::optional<StoreLimitationInfo>& limit) {
    if (limit && limit->LeftQuantity > 0) {
        Notification->SetText(StoreTXTHandler::GetLimitationNotification(limit->LimitPeriod, limit->LeftQuantity));
    } else if (limit) {
        LimitResetDate = limit->ResetLimitDate;
        resetPeriod_ = limit->LimitPeriod;
        // Without a date it never comes back.
        if (!LimitResetDate)
            Notification->SetText(StoreTXTHandler::GetNextResetLimitNotification({}, DatePeriod::AllTime));
    }
    SetButtonsActivity(!limit || limit->LeftQuantity > 0);
}

void StoreItem::SetButtonsActivity(bool clickable) {
    for (const Ref<StorePurchaseButton>& button : CurrencyPool) button->SetPurchaseActivity(clickable);
}

void StoreItem::OnAfterFrame() {
    if (LimitResetDate) {
        Notification->SetText(StoreTXTHandler::GetNextResetLimitNotification(*LimitResetDate, resetPeriod_));
    }
}

void StoreItem::OnDisable() {
    LimitResetDate.reset();
    SetButtonsActivity(true);
}

void StoreItem::Purchase(const std::string& code, int value) {
    QuobModule::Get<IStore>().PurchaseStoreItem(Item.ItemID, Item.StoreID, code, value,
                                                Ask(this, &StoreItem::OnPurchase));
}

void StoreItem::OnPurchase(const QuobPurchaseStoreItemResult& result) {
    ShowLimit(result.LimitationInfo);
    PopupViewer::ShowSimplePopup(
        {.Title = "Success Purchase", .Body = "Congratulations! you have successfully purchased an item."});
}

}  // namespace vq
