#pragma once

#include "engine/scene/component.h"
#include "protocol/realtime/messages.h"

namespace vq {

/// Somebody in the room, ourselves included.
struct RealtimePlayer {
    int actor = 0;
    std::string nickname;
    relay::Properties properties;
    bool isLocal = false;
    /// The object that stands for the player, when one has said so.
    Ref<SceneObject> tagObject;
};

enum class DisconnectCause { ClientLogic, ConnectFailed, AuthenticationRefused, ServerTimeout };

/// What the room service tells, on the main thread, to every enabled component that derives from this.
class RealtimeCallbacks : public Component {
public:
    COMPONENT(RealtimeCallbacks);

    virtual void OnConnectedToMaster() {}
    virtual void OnJoinedLobby() {}
    virtual void OnRoomListUpdate(const std::vector<relay::RoomInfo>&) {}
    /// `relay::kServerFull`, or another code when no room matched.
    virtual void OnJoinRandomFailed(int) {}
    virtual void OnJoinedRoom() {}
    /// The count of players already includes or excludes them.
    virtual void OnPlayerEnteredRoom(const RealtimePlayer&) {}
    virtual void OnPlayerLeftRoom(const RealtimePlayer&) {}
    virtual void OnMasterClientSwitched(const RealtimePlayer&) {}
    /// With only the keys that changed; for ourselves too.
    virtual void OnPlayerPropertiesUpdate(const RealtimePlayer&, const relay::Properties&) {}
    virtual void OnDisconnected(DisconnectCause) {}
};

}  // namespace vq
