#pragma once

#include <string>

#include "base/clock.h"

namespace vq::TimeUtils {

/// "1 day, 2 hs, 1 m"; empty under a minute.
std::string ToReadableString(Duration span);

/// "2 Days 03:04:00" from now until `target`, or the clock alone under a day. A past date has no sign.
std::string CountdownTo(Date target);

}  // namespace vq::TimeUtils
