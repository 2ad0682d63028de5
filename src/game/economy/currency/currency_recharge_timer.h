#pragma once

#include "engine/ui/text.h"
#include "protocol/economy/currency.h"

namespace vq {

/// Counts down to the next unit of a currency that refills by itself, once a second, and hides when it comes.
class CurrencyRechargeTimer : public Component {
public:
    Ref<Text> TimerLabel;
    COMPONENT(CurrencyRechargeTimer, TimerLabel);

    QuobCurrency Currency;

    /// Only a rechargeable currency starts the countdown again.
    void StartTimer(const QuobCurrency& currency);
    void StopTimer();

private:
    /// A panel that was hidden, as the store's is with its window, counts on from where the time now stands.
    void OnEnable() override {
        if (Currency.Rechargeable) StartTimer(Currency);
    }
    void OnDisable() override { StopTimer(); }
    Routine Countdown();

    RoutineHandle countdown_;
};

}  // namespace vq
