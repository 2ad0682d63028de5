#pragma once

#include "game/backend/ui/base_badge.h"

namespace vq {

/// The rewards that a pass has to collect now. Its frame sets the count from the pass's state.
class BattlePassBadge : public BaseBadge {
public:
    COMPONENT(BattlePassBadge);

    void UpdateManual(int count) { UpdateCount(count); }
};

}  // namespace vq
