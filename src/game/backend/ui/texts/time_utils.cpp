/*
 * Writes time spans as text, either as a list of units or as a countdown from the device's clock.
 * Divisions drop the remainder, so 59 seconds count as no minute.
 */
#include "game/backend/ui/texts/time_utils.h"

#include "engine/device/device.h"
#include "game/backend/core/date_utils.h"

namespace vq::TimeUtils {

using namespace std::chrono_literals;

std::string ToReadableString(Duration span) {
    std::string text;
    const auto add = [&](int64_t amount, std::string_view unit) {
        if (amount != 0)
            text += fmt::format("{}{} {}{}", text.empty() ? "" : ", ", amount, unit, amount == 1 ? "" : "s");
    };
    add(span / 24h, "day");
    // The remainder leaves out the hours already counted as days: 25 hours give "1 day, 1 h", with
    // the zero minutes skipped.
    add(span / 1h % 24, "h");
    add(span / 1min % 60, "m");
    return text;
}

std::string CountdownTo(Date target) {
    const Duration span = target - Device::Now();
    const std::string days = span >= 24h ? fmt::format("{} Days ", span / 24h) : "";
    return days + DateUtils::FormatSpan(span, DateUtils::StoreTimerFormat);
}

}  // namespace vq::TimeUtils
