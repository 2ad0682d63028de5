/*
 * Enters the achievements' prefab table, badge, tabs, scroller, window and row in the content
 * registry, with one function for the whole feature.
 */
#include "engine/content/registry.h"
#include "engine/render/sprite.h"
#include "game/community/achievements/achievements_badge.h"
#include "game/community/achievements/achievements_tables.h"
#include "game/community/achievements/achievements_window.h"

namespace vq {

void RegisterAchievementsTypes() {
    RegisterTypes<AchievementsPrefabs, AchievementsBadge>();
    RegisterTypes<AchievementsTab, AchievementsTabListener, AchievementScroller, AchievementsWindow, AchievementUI>();
}

}  // namespace vq
