/*
 * Builds the texts over a leaderboard: its version and the time left until it resets.
 */
#include "game/community/leaderboards/leaderboard_texts.h"

#include <fmt/format.h>

#include "engine/device/device.h"
#include "game/backend/ui/texts/time_utils.h"

namespace vq {

std::string LeaderboardTXTHandler::GetVersionText(int version) {
    return fmt::format("Version : {}", version);
}

std::string LeaderboardTXTHandler::GetNextResetNotification(Date resetDate) {
    // A reset due at this very moment counts as come, so CountdownTo gets only later dates.
    if (resetDate <= Device::Now()) return "00:00:00";
    return "End in " + TimeUtils::CountdownTo(resetDate);
}

}  // namespace vq
