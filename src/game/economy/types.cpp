#include "engine/content/registry.h"
#include "game/economy/currency/currency_panel.h"
#include "game/economy/store/special_offers.h"
#include "game/economy/store/store_item.h"
#include "game/economy/store/store_title.h"
#include "game/economy/store/store_window.h"

namespace vq {

void RegisterEconomyTypes() {
    RegisterTypes<PurchaseButton, StorePurchaseButton, StoreWindow, StoreTitle, StoreItem>();
    RegisterTypes<SpecialOfferFrame, SpecialOfferFrameLoader, SpecialOfferWindow>();
    RegisterTypes<CurrencyPanel, CurrencyItem, CurrencySlot, CurrencyRechargeTimer>();
}

}  // namespace vq
