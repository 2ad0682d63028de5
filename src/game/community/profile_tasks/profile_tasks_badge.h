#pragma once

#include "game/backend/ui/base_badge.h"

namespace vq {

/// How many of the tasks that the player holds in the daily window's pool have a reward to collect.
class ProfileTasksBadge : public BaseBadge {
public:
    std::string TasksPoolID;  ///< That of the daily tasks' window, taken when the badge is made.
    COMPONENT(ProfileTasksBadge, TasksPoolID);

private:
    void OnCreate() override;
    void OnEnable() override;
    void AskServer();
};

}  // namespace vq
