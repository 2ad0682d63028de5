/*
 * Builds countdown texts by subtracting the device's current time from the target date, so a
 * caller must ask again to make them tick.
 */
#include "game/community/events/events_utils.h"

#include "engine/device/device.h"
#include "game/backend/core/date_utils.h"

namespace vq::EventsUtils {

std::string GetEndDateNotification(Date endDate) {
    return "Event end in " + DateUtils::FormatSpan(endDate - Device::Now(), DateUtils::EventTimerFormat);
}

std::string GetNextDateNotification(Date nextDate) {
    return "Event start in " + DateUtils::FormatSpan(nextDate - Device::Now(), DateUtils::EventTimerFormat);
}

}  // namespace vq::EventsUtils
