#pragma once

#include "engine/scene/component.h"
#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

/// The friends window and its rows. `DialogUI` stays unset: no window shows it.
struct FriendsPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/FriendsPrefabs";
    Ref<SceneObject> FriendsWindow, FriendUI, SharedFriendUI, RequestedFriendUI, DialogUI;
    RECORD(FriendsPrefabs, FriendsWindow, FriendUI, SharedFriendUI, RequestedFriendUI, DialogUI);
};

}  // namespace vq
