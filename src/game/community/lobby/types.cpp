#include "engine/content/registry.h"
#include "game/community/lobby/icons_panel.h"
#include "game/community/lobby/island_animation.h"
#include "game/community/lobby/lobby_island.h"

namespace vq {

void RegisterLobbyTypes() {
    RegisterTypes<IconsPanel, IslandAnimation, LobbyIsland>();
}

}  // namespace vq
