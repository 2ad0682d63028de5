/*
 * Builds the pass's short labels by putting fixed words before a countdown or a level number; the
 * components that show a countdown ask for it again after each frame, so that it runs.
 */
#include "game/community/battle_pass/battle_pass_utils.h"

#include "game/backend/ui/texts/time_utils.h"

namespace vq {

std::string BattlePassUtils::GetFrameTimeLabel(Date endDate) {
    return "End in " + TimeUtils::CountdownTo(endDate);
}

std::string BattlePassUtils::GetRewardLimitLabel(Date endDate) {
    return "Available in " + TimeUtils::CountdownTo(endDate);
}

std::string BattlePassTXTHandler::GetBankSlotTitle(int bankLevelIndex) {
    return "Available at " + std::to_string(bankLevelIndex);
}

}  // namespace vq
