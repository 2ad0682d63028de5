/*
 * Runs one countdown routine that rewrites the label each second until the next unit is due.
 */
#include "game/economy/currency/currency_recharge_timer.h"

#include "engine/device/device.h"
#include "game/backend/core/date_utils.h"

namespace vq {

void CurrencyRechargeTimer::StartTimer(const QuobCurrency& currency) {
    Currency = currency;
    if (!currency.Rechargeable) return;
    // The old routine must end first, or two would write to the same label.
    countdown_.Stop();
    countdown_ = StartRoutine(Countdown());
}

void CurrencyRechargeTimer::StopTimer() {
    TimerLabel->SetText(std::string(DateUtils::DefaultTimer));
    countdown_.Stop();
}

Routine CurrencyRechargeTimer::Countdown() {
    for (;;) {
        // The rest is worked out from the clock on each pass, so late wake-ups don't add up.
        const int seconds = Currency.GetSecondsToNextRecharge(Device::Now());
        if (seconds <= 0) {
            StopTimer();
            Object().SetActive(false);
            co_return;
        }
        TimerLabel->SetText(DateUtils::FormatSpan(std::chrono::seconds(seconds), DateUtils::CurrencyTimerFormat));
        co_await Seconds(1);
    }
}

}  // namespace vq
