#pragma once

#include "game/economy/currency/currency_recharge_timer.h"
#include "game/economy/currency/currency_slot.h"

namespace vq {

/// A balance of the currency panel, with the countdown to its next refill while it is not full.
class CurrencyItem : public CurrencySlot {
public:
    Ref<CurrencyRechargeTimer> Timer;
    COMPONENT(CurrencyItem, Timer);

    void Display(const QuobCurrency& currency) override;
    void UpdateCurrency(const QuobCurrency& currency) override;
    void CheckTimer();
};

}  // namespace vq
