/*
 * Registers the matchmaking windows, the match previews and the parts they are built from as
 * component types, in one call.
 */
#include "engine/content/registry.h"
#include "game/community/matchmaking/matchmaking_windows.h"

namespace vq {

void RegisterMatchmakingTypes() {
    RegisterTypes<MatchmakingWindow, MatchmakingScroller, MatchmakingQueue, WaitOpponent, DuelPreview, SinglePreview,
                  TeamPreview, MatchmakingTeamLayer, MatchmakingPreviewPlayer>();
}

}  // namespace vq
