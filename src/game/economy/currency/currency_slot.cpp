/*
 * Shows a currency's amount and picture, and takes newer amounts for the same code.
 */
#include "game/economy/currency/currency_slot.h"

#include "game/economy/items/item_sprites.h"

namespace vq {

void CurrencySlot::Display(const QuobCurrency& currency) {
    Currency = currency;
    ValueTitle->SetText(currency.ToString());
    IconImage->SetSprite(AvatarUtils::GetSprite(currency));
}

void CurrencySlot::UpdateCurrency(const QuobCurrency& currency) {
    if (currency.Code != Currency.Code) return;
    Currency = currency;
    // The picture is left alone, since the code has not changed.
    ValueTitle->SetText(currency.ToString());
}

}  // namespace vq
