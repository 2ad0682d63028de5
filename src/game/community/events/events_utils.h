#pragma once

#include <string>

#include "base/clock.h"

/// The countdowns of the events' rows, from the device's UTC time.
namespace vq::EventsUtils {

/// "Event end in 01D:02:03:04".
std::string GetEndDateNotification(Date endDate);
/// "Event start in 01D:02:03:04".
std::string GetNextDateNotification(Date nextDate);

}  // namespace vq::EventsUtils
