#pragma once

#include "game/backend/ui/base_badge.h"

namespace vq {

/// How many achievements have a reward to collect.
class AchievementsBadge : public BaseBadge {
public:
    COMPONENT(AchievementsBadge);

private:
    void OnCreate() override { UpdateCount(0); }
    void OnEnable() override;
    void AskServer();
};

}  // namespace vq
