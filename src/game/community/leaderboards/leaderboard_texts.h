#pragma once

#include <string>

#include "base/clock.h"

namespace vq::LeaderboardTXTHandler {

/// "Version : 3".
std::string GetVersionText(int version);
/// "End in 2 Days 04:00:00", or "00:00:00" once the reset has come.
std::string GetNextResetNotification(Date resetDate);

}  // namespace vq::LeaderboardTXTHandler
