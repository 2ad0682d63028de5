/*
 * Hands the battle pass component types to the engine's content registry from one function, in
 * three groups: the badge and frame pieces, the window with its tabs and level tree, and the bank,
 * task and ticket lists.
 */
#include "engine/content/registry.h"
#include "game/community/battle_pass/battle_pass_frames.h"
#include "game/community/battle_pass/battle_pass_window.h"

namespace vq {

void RegisterBattlePassTypes() {
    RegisterTypes<BattlePassBadge, BattlePassRewardIcon, BattlePassRewardDrawer, BattlePassFrame,
                  BattlePassFrameLoader>();
    RegisterTypes<BattlePassScroller, BattlePassLevelSlot, BattlePassLevelTreeDrawer, BattlePassTab,
                  BattlePassTabListener, BattlePassWindow>();
    RegisterTypes<BattlePassBankScroller, BattlePassBankSlot, BattlePassBankDrawer, BattlePassTaskUI,
                  BattlePassTasksScroller, BattlePassTaskDrawer, TicketScroller, TicketSlot, BattlePassTicketsDrawer>();
}

}  // namespace vq
