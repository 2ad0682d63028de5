#pragma once

#include "game/backend/ui/base_badge.h"

namespace vq {

/// What a clan badge counts: the invitations that the player holds, the join requests that wait in their clan, or both.
enum class ClanBadgeType { ALL, INVITATIONS, REQUESTS };

/// Counts as `BadgeType` says. It asks when it is switched on and when one of the clan module's events fires; it
/// never polls.
class ClanBadge : public BaseBadge {
public:
    ClanBadgeType BadgeType = ClanBadgeType::ALL;
    COMPONENT(ClanBadge, BadgeType);

private:
    void OnCreate() override;
    void OnEnable() override;

    void Refresh();
};

}  // namespace vq
