#pragma once

#include <chrono>
#include <set>

#include "services/realtime/network_view.h"
#include "services/realtime/relay_connection.h"

namespace vq {

/// Who the player says they are to the relay: the cloud service's profile id and a token that it issued for it.
struct RealtimeAuth {
    std::string username;
    std::string token;
};

/// The game's line to the room relay. Main thread only: it speaks and calls back inside `Engine::frameBegan`.
///
/// It connects, finds or makes a room, instantiates networked objects for everybody in it, sends their state at a
/// fixed rate, and passes calls. In offline mode it does all of that alone, in a room of its own.
class RealtimeClient : public Tracked {
public:
    struct Settings {
        std::string host = "127.0.0.1";
        uint16_t port = 0;  ///< The cloud service names it with the token.
        std::string appId = "vosqueth";
        /// State updates a second. At 20, a horse at full gallop moves 0.9 m between them.
        float sendRate = 20;
    };

    Settings settings;
    std::string nickName;
    std::string gameVersion;
    /// Raised for each state update that this client sends, with its size on the wire.
    static inline Event<size_t> updateSent;

    RealtimeClient();
    ~RealtimeClient();
    RealtimeClient(const RealtimeClient&) = delete;

    static RealtimeClient& Current();
    /// Null outside the game.
    static RealtimeClient* Find();

    /// Setting it on raises "connected to master" at once; off, it leaves the offline room.
    void SetOfflineMode(bool offline);
    bool OfflineMode() const { return offline_; }

    void Connect(RealtimeAuth auth);
    void Disconnect();
    /// Also true offline.
    bool IsConnected() const { return offline_ || state_ == State::Ready; }
    bool InRoom() const { return actor_ != 0; }
    bool IsMasterClient() const { return InRoom() && master_ == actor_; }
    int PlayerCount() const { return int(players_.size()); }
    int LocalActor() const { return actor_; }
    int MasterActor() const { return master_; }
    const std::string& RoomName() const { return room_; }
    /// Players in all rooms, as the lobby last said.
    int LobbyCount() const { return lobbyCount_; }

    void JoinLobby();
    void JoinRandomRoom(const relay::Properties& filter, uint8_t maxPlayers);
    void CreateRoom(uint8_t maxPlayers, const relay::Properties& properties, std::vector<std::string> lobbyKeys);
    void LeaveRoom();
    /// Only the master's counts.
    void SetRoomOpen(bool open);
    bool RoomOpen() const { return open_; }
    const relay::Properties& RoomProperties() const { return roomProperties_; }

    RealtimePlayer* FindPlayer(int actor);
    RealtimePlayer* LocalPlayer() { return FindPlayer(actor_); }
    const std::map<int, RealtimePlayer>& Players() const { return players_; }
    /// Merged into ours, and told to everybody, ourselves included.
    void SetLocalProperties(const relay::Properties& changes);

    /// Only templates that have been allowed may be instantiated, here or by anybody else.
    void AllowPrefab(std::string name) { prefabs_.insert(std::move(name)); }
    /// A copy of the template, made ours, for everybody in the room, and for those who come later. Null outside a
    /// room, or for a template that is not allowed. It goes when its owner leaves.
    SceneObject* Instantiate(const std::string& prefab, Vec3 position, Quat rotation, int group = 0);

    /// Shared by the room in seconds; a running clock of this device's without a connection.
    double ServerTime() const;

    // For the views.
    void Register(NetworkView& view);
    void Unregister(const NetworkView& view);
    void SendCall(const NetworkView& view, std::string_view name, const std::vector<relay::Value>& arguments);
    /// Whoever owns views of the scene: the master, or this device without a room.
    bool OwnsSceneViews() const { return !InRoom() || offline_ || IsMasterClient(); }

    /// Receives what has come and sends what is due. The game calls it at the start of every frame.
    void Poll();

private:
    enum class State { Idle, Connecting, Welcoming, Ready };

    template <class Call>
    void Tell(const Call& call);
    void Send(uint8_t channel, const std::string& bytes);
    void Handle(std::string_view bytes);
    void Lost(DisconnectCause cause);
    void Enter(const relay::Joined& joined);
    /// Forgets the room and destroys the copies of its objects, or only those of others.
    void Leave(bool keepOwn = false);
    void RemovePlayer(int actor);
    SceneObject* Spawn(const relay::Instantiation& instantiation);
    void SendStates();
    void Ping();

    bool offline_ = false;
    State state_ = State::Idle;
    std::unique_ptr<RelayConnection> connection_;
    RealtimeAuth auth_;

    std::string room_;
    relay::Properties roomProperties_;
    bool open_ = true;
    int actor_ = 0;
    int master_ = 0;
    int nextView_ = 1;
    int lobbyCount_ = 0;
    std::map<int, RealtimePlayer> players_;
    std::map<int, Ref<NetworkView>> views_;
    std::set<std::string, std::less<>> prefabs_;
    Ref<SceneObject> holder_;  ///< Switched off, so that a copy is made and owned before it is created.

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double serverOffset_ = 0;
    double bestRoundTrip_ = 1e9;
    double lastPing_ = -1e9;
    double nextSend_ = 0;
};

}  // namespace vq
