/*
 * Opens the window that belongs to each lobby button. Each handler names a field of a prefab
 * table, and the table is looked up at the moment of the press, so the panel holds no windows of
 * its own. `LoadGame` is the exception: it loads a scene.
 */
#include "game/community/lobby/icons_panel.h"

#include "engine/content/scenes.h"
#include "game/backend/ui/ui_view.h"
#include "game/community/achievements/achievements_tables.h"
#include "game/community/calendar/calendar_tables.h"
#include "game/community/chat/chat_prefabs.h"
#include "game/community/community_prefabs.h"
#include "game/community/friends/friends_prefabs.h"
#include "game/community/notifications/notification_prefabs.h"
#include "game/community/profile_tasks/profile_tasks_tables.h"
#include "game/economy/economy_prefabs.h"

namespace vq {
namespace {

// Finds the table from the field alone: `&ChatPrefabs::ChatWindow` makes `Table` `ChatPrefabs`.
// The compiler takes the class that declares the field, so a field inherited from a base would
// look up the base's table instead.
template <class Table>
void Open(Ref<SceneObject> Table::*window) {
    UIView::ShowWindow(QuobScriptable::Get<Table>().*window);
}

}  // namespace

void IconsPanel::ShowStore() {
    Open(&StorePrefabs::StoreWindows);
}

void IconsPanel::ShowInvertory() {
    Open(&InventoryPrefabs::Inventory);
}

void IconsPanel::ShowLootBox() {
    Open(&LootboxPrefabs::LootBoxes);
}

void IconsPanel::ShowForge() {
    Open(&CraftPrefabs::CraftWindow);
}

void IconsPanel::ShowRoulette() {
    Open(&RoulettePrefabs::RouletteWindow);
}

void IconsPanel::ShowFriends() {
    Open(&FriendsPrefabs::FriendsWindow);
}

void IconsPanel::ShowClan() {
    // Opens the same `WindowLoader` as a lobby island set to `CLAN`.
    UIView::ShowWindow(QuobScriptable::Get<ClanPrefabs>().WindowLoader);
}

void IconsPanel::ShowChat() {
    Open(&ChatPrefabs::ChatWindow);
}

void IconsPanel::ShowNotification() {
    Open(&NotificationPrefabs::NotificationWindow);
}

void IconsPanel::ShowLeaderboards() {
    Open(&LeaderboardPrefabs::LeaderboardsWindow);
}

void IconsPanel::ShowMatchmaking() {
    Open(&MatchmakingPrefabs::MatchmakingWindow);
}

void IconsPanel::ShowAchievements() {
    Open(&AchievementsPrefabs::AchievementsWindow);
}

void IconsPanel::ShowDailyTasks() {
    Open(&ProfileTasksPrefabs::ProfileTasksWindow);
}

void IconsPanel::ShowDailyBonus() {
    Open(&CalendarPrefabs::CalendarWindow);
}

void IconsPanel::ShowEvents() {
    Open(&EventsPrefabs::EventWindow);
}

void IconsPanel::LoadGame() {
    Scenes::Load(GameScene);
}

}  // namespace vq
