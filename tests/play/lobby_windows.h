#pragma once

namespace vq {

/// A lobby window and the control that opens it.
struct LobbyOpener {
    const char* opener;
    const char* window;
};

/// Every lobby window in the order in which a newcomer finds them, then the islands that open some of them again.
inline constexpr LobbyOpener kLobbyOpeners[] = {
    {"ProfileIcon", "ProfileWindow"},
    {"Icons/Inventory", "InventoryWindow"},
    {"Icons/Store", "StoreWindow"},
    {"Icons/Chests", "LootBoxWindow"},
    {"Daily bonus", "CalendarWindow"},
    {"Daily tasks", "ProfileTasksWindow"},
    {"Achievements", "AchievementsWindow"},
    {"Icons/Chat", "ChatWindow"},
    {"Icons/Inbox", "NotificationWindow"},
    {"Icons/Friends", "FriendsWindow"},
    {"Icons/Clan", "ClanWindow"},
    {"Compete/Leaderboards", "LeaderboardsWindow"},
    {"Compete/Matchmaking", "MatchmakingWindow"},
    {"BattlePassFrame", "BattlePassWindow"},
    {"Icons/Events", "EventsWindow"},
    {"Icons/Forge", "ForgeWindow"},
    {"Icons/Wheel", "RouletteWindow"},
    {"Store island", "StoreWindow"},
    {"Forge island", "ForgeWindow"},
    {"Friends island", "FriendsWindow"},
    {"Events island", "EventsWindow"},
    {"Clan island", "ClanWindow"},
    {"Matchmaking island", "MatchmakingWindow"},
};

}  // namespace vq
