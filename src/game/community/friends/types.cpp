#include "engine/content/registry.h"
#include "game/community/friends/friends_badge.h"

namespace vq {

void RegisterFriendsTypes() {
    RegisterTypes<FriendsBadge>();
}

}  // namespace vq
