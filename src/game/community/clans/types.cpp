/*
 * Hands the clan windows' types to the engine's content registry, in six batches grouped roughly
 * by feature. Nothing registers itself here: the types are passed on only when RegisterClanTypes
 * is called.
 */
#include "engine/content/registry.h"
#include "game/community/clans/clan_avatar.h"
#include "game/community/clans/clan_avatar_selector.h"
#include "game/community/clans/clan_badge.h"
#include "game/community/clans/clan_inventory.h"
#include "game/community/clans/clan_screens.h"

namespace vq {

// A class removed or renamed breaks the build here, but a new one left off these lists compiles
// without any notice, so add it by hand.
void RegisterClanTypes() {
    RegisterTypes<ClanScreenBase, ClanMetaIcon, ClanCurrencyPanel, ClanGeneral, ClanScreenLoader, ClanBadge>();
    RegisterTypes<ClanAvatarDrawer, SimpleAvatarSelector, ComplexAvatarTab, ComplexAvatarTabListener,
                  ComplexAvatarSelector, ClanAvatarSelector>();
    RegisterTypes<ClanInfoForm, CreateClanForm, ClanSearchForm>();
    RegisterTypes<ClanInvitationsScroller, ClanInvationResult, ProfileInvitations, ClanRequestsScroller,
                  ClanRequestedUser, ClanRequests>();
    RegisterTypes<ClanMembersScroller, ClanMemberUI, ClanMembers, ChangeRolePopup, ClanMetaScreen>();
    RegisterTypes<ClanChat, ClanInventoryScreen, ProfileInventoryInsideClan, ClanInventoryDrawer, ClanTasksScroller,
                  ClanTaskSlotUI, ClanTasksScreen>();
}

}  // namespace vq
