/*
 * Fills a store card and sells its item. Display sets the texts, spawns the price buttons and then
 * picks one of three states: owned, limited or freely sold. A press on a price goes to the store
 * module, and the answer updates the limit and the owned state on the same card. While a used-up
 * limit has a reset date, OnAfterFrame rewrites the notification every frame.
 */
#include "game/economy/store/store_item.h"

#include "game/backend/ui/texts/txt_handlers.h"
#include "game/backend/ui/window_request.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/catalog_models.h"
#include "game/economy/items/item_sprites.h"
#include "game/economy/items/quob_items_module.h"
#include "game/economy/store/quob_store_module.h"

namespace vq {
namespace {

/// The stores whose items the horse wears, one of each.
constexpr std::string_view kWardrobeStores[] = {"items", "pets", "avatars"};

// Entries of the cache can be null, so they are tested before their id is read.
bool Owns(const std::string& itemID) {
    const auto& owned = QuobModule::Get<QuobInventoryModule>().InventoryCache();
    return std::ranges::any_of(owned,
                               [&](const auto& entry) { return entry.second && entry.second->ItemID == itemID; });
}

/// Whether the player has the wardrobe item already: an outfit, once they have all that it holds.
bool OwnsWearable(const QuobStoreItem& item) {
    // Items of other stores never count as owned here, so they can be bought again.
    if (!std::ranges::count(kWardrobeStores, item.StoreID)) return false;
    const BaseItemPtr model = QuobModule::Get<QuobItemsModule>().GetFromCache(item.ItemID);
    // An empty pack is judged by its own id, since all_of is true for an empty list. With two of
    // three parts owned, the pack stays on sale. An item missing from the cache is also judged by
    // its id.
    if (const auto* pack = dynamic_cast<const QuobItemPack*>(model.get()); pack && !pack->PackItemsIDs.empty()) {
        return std::ranges::all_of(pack->PackItemsIDs, Owns);
    }
    return Owns(item.ItemID);
}

}  // namespace

void StoreItem::Display(const QuobStoreItem& item) {
    ShowAnew();
    Item = item;
    DisplayName->SetLiteral(item.DisplayName);
    Description->SetLiteral(item.Description);
    Notification->SetText("");
    // Must be cleared for a reused card, or OnAfterFrame would write the previous item's countdown
    // over the new notification.
    LimitResetDate.reset();
    Icon->SetSprite(AvatarUtils::GetSprite(item));
    // Comes before the states below, because SetButtonsActivity reaches only buttons that are in
    // the pool already.
    SpawnPrices();
    if (OwnsWearable(item)) {
        ShowOwned();
    } else if (item.HasQuantityLimit) {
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
        // Only the date and period are stored here; OnAfterFrame writes the text.
        LimitResetDate = limit->ResetLimitDate;
        resetPeriod_ = limit->LimitPeriod;
        // Without a date it never comes back.
        if (!LimitResetDate)
            Notification->SetText(StoreTXTHandler::GetNextResetLimitNotification({}, DatePeriod::AllTime));
    }
    // Two left keeps the buttons on, zero turns them off, and no limit info counts as unlimited.
    SetButtonsActivity(!limit || limit->LeftQuantity > 0);
}

void StoreItem::ShowOwned() {
    Notification->SetText("Owned");
    SetButtonsActivity(false);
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
    // Cards and buttons are reused, so the next item starts with clickable prices.
    SetButtonsActivity(true);
}

void StoreItem::Purchase(const std::string& code, int value) {
    QuobModule::Get<IStore>().PurchaseStoreItem(Item.ItemID, Item.StoreID, code, value,
                                                Ask(this, &StoreItem::OnPurchase));
}

void StoreItem::OnPurchase(const QuobPurchaseStoreItemResult& result) {
    ShowLimit(result.LimitationInfo);
    // Has to follow ShowLimit, which may turn the buttons on. The inventory is updated only after
    // this callback, so Owns could not tell yet.
    if (std::ranges::count(kWardrobeStores, Item.StoreID)) ShowOwned();
    PopupViewer::ShowSimplePopup(
        {.Title = "Success Purchase", .Body = "Congratulations! you have successfully purchased an item."});
}

}  // namespace vq
