/*
 * Adds a refill countdown to a currency slot, checked again after each change of the balance.
 */
#include "game/economy/currency/currency_item.h"

namespace vq {

void CurrencyItem::Display(const QuobCurrency& currency) {
    CurrencySlot::Display(currency);
    CheckTimer();
}

void CurrencyItem::UpdateCurrency(const QuobCurrency& currency) {
    // The base makes the same test, but without this one another currency's update would still
    // restart the timer below.
    if (currency.Code != Currency.Code) return;
    CurrencySlot::UpdateCurrency(currency);
    CheckTimer();
}

void CurrencyItem::CheckTimer() {
    const bool counting = Currency.Rechargeable && !Currency.IsMaxRecharge();
    Timer->Object().SetActive(counting);
    if (counting) Timer->StartTimer(Currency);
}

}  // namespace vq
