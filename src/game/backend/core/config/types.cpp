#include "engine/content/registry.h"
#include "engine/render/sprite.h"
#include "game/backend/core/config/auth_data.h"
#include "game/backend/core/config/chat_local_config.h"
#include "game/backend/core/config/clan_icons.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/core/config/community_prefabs.h"
#include "game/backend/core/config/economy_prefabs.h"
#include "game/backend/core/config/linked_data.h"
#include "game/backend/core/config/profile_config_data.h"
#include "game/backend/core/config/tool_settings.h"

namespace vq {

void RegisterBackendConfigTypes() {
    RegisterTypes<AuthData, ProfileConfigData, ChatLocalConfig, LinkedPrefabData, LinkedScriptableData>();
    RegisterTypes<BackendData, ExamplesConfig, EditorData, BackendConfigData>();
    RegisterTypes<AvatarIcons, CalendarIcons, CurrencyIcons, ItemsIcons, StickersIcons, StoreIcons, TasksIcons,
                  EventsIcons, ClanIcons>();
    RegisterTypes<PopupPrefabs, CommonPrefabs, AuthPrefabs, ProfilePrefabs, CurrencyPrefabs, InventoryPrefabs,
                  CraftPrefabs, StorePrefabs, LootboxPrefabs, RoulettePrefabs, AchievementsPrefabs, BattlePassPrefabs,
                  CalendarPrefabs, ChatPrefabs, ClanPrefabs, EventsPrefabs, FriendsPrefabs, LeaderboardPrefabs,
                  MatchmakingPrefabs, NotificationPrefabs, ProfileTasksPrefabs, TournamentPrefabs>();
}

}  // namespace vq
