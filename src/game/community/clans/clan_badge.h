#pragma once

#include "game/backend/ui/base_badge.h"

namespace vq {

/// What a clan badge counts: the invitations that the player holds and the join requests that wait in their clan, the
/// requests alone, or the invitations alone. `INVATIONS` is the title's spelling.
enum class ClanBadgeMode { ALL, REQUESTS, INVATIONS };

/// Counts as `DisplayMode` says. It asks when it is switched on and when one of the clan module's events fires; it
/// never polls.
class ClanBadge : public BaseBadge {
public:
    ClanBadgeMode DisplayMode = ClanBadgeMode::ALL;
    COMPONENT(ClanBadge, DisplayMode);

private:
    void OnCreate() override;
    void OnEnable() override;

    void Refresh();
};

}  // namespace vq
