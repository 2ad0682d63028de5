#pragma once

#include <string>

#include "base/clock.h"

namespace vq {

/// The pass's countdowns. Dates are instants, so the frame's end and a level's opening count alike.
namespace BattlePassUtils {
/// "End in 2 Days 03:04:00", or "End in 00:50:00" under a day.
std::string GetFrameTimeLabel(Date endDate);
/// "Available in 03:04:00", with the days in front as above.
std::string GetRewardLimitLabel(Date endDate);
}  // namespace BattlePassUtils

namespace BattlePassTXTHandler {
/// "Available at 5".
std::string GetBankSlotTitle(int bankLevelIndex);
}  // namespace BattlePassTXTHandler

}  // namespace vq
