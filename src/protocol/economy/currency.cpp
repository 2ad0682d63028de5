/*
 * Works out how a balance is shown: the time to its next refill and its text.
 */
#include "protocol/economy/currency.h"

#include <fmt/core.h>

namespace vq {

int QuobCurrency::GetSecondsToNextRecharge(Date now) const {
    if (!Rechargeable || !RechargeTime) return 0;
    // The division drops fractions towards zero: 1.9 seconds give 1.
    return static_cast<int>((*RechargeTime - now) / std::chrono::seconds(1));
}

std::string QuobCurrency::ToString() const {
    return Rechargeable ? fmt::format("{}/{}", Value, MaxRecharge) : std::to_string(Value);
}

}  // namespace vq
