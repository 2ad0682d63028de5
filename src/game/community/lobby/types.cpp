/*
 * Connects the community features to the login and registers their tables and the lobby's
 * components. The two receivers pass the clan and chat parts of the login payload to their
 * modules. This has to run before a login whose payload they are to receive.
 */
#include "engine/content/registry.h"
#include "engine/render/sprite.h"
#include "game/accounts/auth/login_receivers.h"
#include "game/community/chat/chat_local_config.h"
#include "game/community/chat/quob_chat_module.h"
#include "game/community/clans/clan_icons.h"
#include "game/community/clans/quob_clan_module.h"
#include "game/community/community_icons.h"
#include "game/community/community_prefabs.h"
#include "game/community/lobby/icons_panel.h"
#include "game/community/lobby/island_animation.h"
#include "game/community/lobby/lobby_context.h"
#include "game/community/lobby/lobby_island.h"

namespace vq {

void RegisterLobbyTypes() {
    using Step = LoginReceivers::Step;
    // The module is looked up inside the lambda, when the payload arrives, so registering a
    // receiver does not itself need the module.
    LoginReceivers::Add(Step::Clan, [](auto&, auto& payload) {
        QuobModule::Get<QuobClanModule>().ParseClanInfo(payload.ClanID, payload.ClanRoleID, payload.ClanEntity);
    });
    LoginReceivers::Add(Step::Chat, [](auto&, auto& payload) {
        QuobModule::Get<QuobChatModule>().ProfileChatData = payload.ProfileChatData;
    });

    // Covers tables of other community features too, not just those that the lobby's own
    // components use.
    RegisterTypes<BattlePassPrefabs, ChatPrefabs, ClanPrefabs, EventsPrefabs, LeaderboardPrefabs, MatchmakingPrefabs,
                  NotificationPrefabs, TournamentPrefabs>();
    RegisterTypes<ChatLocalConfig, StickersIcons, EventsIcons, ClanIcons>();
    RegisterTypes<LobbyContext, IconsPanel, IslandAnimation, LobbyIsland>();
}

}  // namespace vq
