/*
 * Registers the leaderboard window, its tabs, rows and scrollers with the engine's content
 * registry, in one call.
 */
#include "engine/content/registry.h"
#include "game/community/leaderboards/leaderboard_window.h"

namespace vq {

void RegisterLeaderboardsTypes() {
    RegisterTypes<LeaderboardWindow, LeaderboardTab, LeaderboardTabListener, LeaderboardUser, PlaceDrawer,
                  PlayerLeaderboardScroller, LeaderboardClan, ClanLeaderboardScroller>();
}

}  // namespace vq
