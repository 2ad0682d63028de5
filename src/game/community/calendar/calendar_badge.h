#pragma once

#include "game/backend/ui/base_badge.h"

namespace vq {

/// How many calendar days the player can collect now.
class CalendarBadge : public BaseBadge {
public:
    COMPONENT(CalendarBadge);

private:
    void OnEnable() override;
    void AskServer();
};

}  // namespace vq
