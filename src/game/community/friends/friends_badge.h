#pragma once

#include "game/backend/ui/base_badge.h"

namespace vq {

/// Counts the friend requests that wait for the player, and polls for them while it is on.
class FriendsBadge : public BaseBadge {
public:
    COMPONENT(FriendsBadge);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateInterval() override { Refresh(); }

    void Refresh();
};

}  // namespace vq
