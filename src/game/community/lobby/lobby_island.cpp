/*
 * Opens the one window that an island is set to, found in its prefab table when the island is
 * pressed.
 */
#include "game/community/lobby/lobby_island.h"

#include "game/backend/ui/ui_view.h"
#include "game/community/community_prefabs.h"
#include "game/community/friends/friends_prefabs.h"
#include "game/economy/economy_prefabs.h"

namespace vq {

void LobbyIsland::ClickHandler() {
    // The other windows join as their features are built.
    switch (Window) {
        case WindowID::SHOP: UIView::ShowWindow(QuobScriptable::Get<StorePrefabs>().StoreWindows); break;
        case WindowID::FORGE: UIView::ShowWindow(QuobScriptable::Get<CraftPrefabs>().CraftWindow); break;
        case WindowID::FRIENDS: UIView::ShowWindow(QuobScriptable::Get<FriendsPrefabs>().FriendsWindow); break;
        case WindowID::EVENTS: UIView::ShowWindow(QuobScriptable::Get<EventsPrefabs>().EventWindow); break;
        case WindowID::CLAN: UIView::ShowWindow(QuobScriptable::Get<ClanPrefabs>().WindowLoader); break;
        case WindowID::MATCHMAKING:
            UIView::ShowWindow(QuobScriptable::Get<MatchmakingPrefabs>().MatchmakingWindow);
            break;
        // `NONE` ends here, so an island that was left at its default does nothing when pressed. A
        // new `WindowID` also falls through to this silently until it gets a case above.
        default: break;
    }
}

}  // namespace vq
