/*
 * Registers the friends prefabs, badge, window, tabs, sections and rows in one call.
 */
#include "engine/content/registry.h"
#include "game/community/chat/private_message_view.h"
#include "game/community/friends/friends_badge.h"
#include "game/community/friends/friends_prefabs.h"
#include "game/community/friends/friends_window.h"

namespace vq {

void RegisterFriendsTypes() {
    RegisterTypes<FriendsPrefabs, FriendsBadge, FriendsWindow, BaseFriendsTab, FriendsListScroller>();
    // FriendsSection is not listed: it is abstract, and only its views can be created.
    RegisterTypes<FriendsView, OnlineFriendsView, RequestedView, FriendUI, RequestedFriendUI, SharedFriendUI,
                  SharedFriendsLoader>();
}

}  // namespace vq
