/*
 * Keeps this device's picture of one room in step with the relay. Requests are encoded and sent;
 * answers come in through `Poll` once a frame, `Handle` applies them to the players, master and
 * views, and `Tell` passes the news to the listeners. In offline mode joining or creating a room
 * is answered on the spot by a room of one player, with no connection to poll. Online, `Connect`
 * must come first, since `Send` drops bytes while the state is idle.
 */
#include "services/realtime/realtime_client.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/content/templates.h"
#include "engine/engine.h"
#include "engine/scene/time.h"

namespace vq {

using namespace relay;

namespace {

RealtimeClient* current = nullptr;

constexpr double kPingInterval = 2;

Vec3 ToVec3(const Vector3& vector) {
    return {vector[0], vector[1], vector[2]};
}

}  // namespace

RealtimeClient::RealtimeClient() {
    VQ_ASSERT(!current);
    current = this;
    Engine::frameBegan.Add(this, [this] { Poll(); });
}

RealtimeClient::~RealtimeClient() {
    current = nullptr;
}

RealtimeClient& RealtimeClient::Current() {
    VQ_ASSERT(current);
    return *current;
}

RealtimeClient* RealtimeClient::Find() {
    return current;
}

// Whether a listener runs is asked just before its call, so one that an earlier listener disabled
// is passed over. Callers hand out copies of a player, because a listener may leave the room and
// empty `players_`.
template <class Call>
void RealtimeClient::Tell(const Call& call) {
    for (RealtimeCallbacks* listener : FindComponents<RealtimeCallbacks>()) {
        if (listener->IsRunning()) call(*listener);
    }
}

// `Disconnect` must run before `offline_` is set, since in offline mode it only calls back into
// this method. Going offline tells `OnConnectedToMaster` before returning, as no relay will.
void RealtimeClient::SetOfflineMode(bool offline) {
    if (offline == offline_) return;
    if (offline && state_ != State::Idle) Disconnect();
    if (!offline) Leave();
    offline_ = offline;
    if (offline) Tell([](RealtimeCallbacks& listener) { listener.OnConnectedToMaster(); });
}

// Works only when idle and online. If the connection fails at once, `OnDisconnected` runs before
// this returns.
void RealtimeClient::Connect(RealtimeAuth auth) {
    if (offline_ || state_ != State::Idle) return;
    auth_ = std::move(auth);
    connection_ = std::make_unique<RelayConnection>(settings.host, settings.port);
    if (connection_->Failed()) {
        Log::Warning("The rooms cannot be reached at {}:{}", settings.host, settings.port);
        return Lost(DisconnectCause::ConnectFailed);
    }
    state_ = State::Connecting;
}

void RealtimeClient::Disconnect() {
    if (offline_) return SetOfflineMode(false);
    if (state_ == State::Idle) return;
    if (connection_) connection_->Close();
    Lost(DisconnectCause::ClientLogic);
}

// The connection and the state are reset before the listeners hear of it, so `OnDisconnected` may
// call `Connect` again.
void RealtimeClient::Lost(DisconnectCause cause) {
    connection_.reset();
    state_ = State::Idle;
    // What was ours stays, so that the player rides on alone.
    Leave(true);
    Tell([cause](RealtimeCallbacks& listener) { listener.OnDisconnected(cause); });
}

void RealtimeClient::Send(uint8_t channel, const std::string& bytes) {
    if (connection_ && state_ != State::Idle) connection_->Send(channel, bytes);
}

void RealtimeClient::JoinLobby() {
    if (!offline_) Send(kReliable, std::string(1, char(Op::JoinLobby)));
}

void RealtimeClient::JoinRandomRoom(const Properties& filter, uint8_t maxPlayers) {
    if (InRoom()) return;
    // Offline, the player is actor 1 and also the master of a room of one, with the filter as its
    // properties, and `OnJoinedRoom` runs before this returns.
    if (offline_) return Enter({"offline", 1, 1, filter, {{1, nickName, {}}}});
    Send(kReliable, Encode(relay::JoinRandom{filter, maxPlayers}));
}

void RealtimeClient::CreateRoom(uint8_t maxPlayers, const Properties& properties, std::vector<std::string> lobbyKeys) {
    if (InRoom()) return;
    if (offline_) return Enter({"offline", 1, 1, properties, {{1, nickName, {}}}});
    Send(kReliable, Encode(relay::CreateRoom{maxPlayers, properties, std::move(lobbyKeys)}));
}

void RealtimeClient::LeaveRoom() {
    if (!InRoom()) return;
    Send(kReliable, std::string(1, char(Op::LeaveRoom)));
    Leave();
}

void RealtimeClient::SetRoomOpen(bool open) {
    if (!IsMasterClient()) return;
    open_ = open;
    PacketWriter writer;
    Send(kReliable, writer.U8(uint8_t(Op::SetOpen)).U8(open).Bytes());
}

RealtimePlayer* RealtimeClient::FindPlayer(int actor) {
    const auto found = players_.find(actor);
    return found == players_.end() ? nullptr : &found->second;
}

void RealtimeClient::SetLocalProperties(const Properties& changes) {
    RealtimePlayer* self = LocalPlayer();
    if (!self) return;
    for (const auto& [key, value] : changes) self->properties.insert_or_assign(key, value);
    if (!offline_) {
        PacketWriter writer;
        Send(kReliable, writer.U8(uint8_t(Op::SetProperties)).Props(changes).Bytes());
    }
    const RealtimePlayer copy = *self;
    Tell([&](RealtimeCallbacks& listener) { listener.OnPlayerPropertiesUpdate(copy, changes); });
}

SceneObject* RealtimeClient::Instantiate(const std::string& prefab, Vec3 position, Quat rotation, int group) {
    if (!InRoom() || !prefabs_.contains(prefab)) {
        Log::Error("'{}' cannot be instantiated for the room", prefab);
        return nullptr;
    }
    // View numbers come from the actor's own block, so no device has to ask the relay for one: the
    // first made as actor 3 is 3 * `kViewsPerActor` + 1. `Spawn` refuses a number that
    // `OwnerOfView` does not trace back to the actor.
    const Instantiation made{uint16_t(actor_),
                             uint32_t(actor_ * kViewsPerActor + nextView_++),
                             prefab,
                             {position.x, position.y, position.z},
                             {rotation.x, rotation.y, rotation.z, rotation.w},
                             uint8_t(group)};
    SceneObject* object = Spawn(made);
    // Announced only after the copy exists here, so a refused one is not sent to the room.
    if (object && !offline_) Send(kReliable, Encode(Op::Instantiate, made));
    return object;
}

// Serves our own requests and those from the relay with the same checks: a listed prefab with a
// `NetworkView`, an owner in the room, and a free view number belonging to that owner.
SceneObject* RealtimeClient::Spawn(const Instantiation& made) {
    const SceneObject* prefab = prefabs_.contains(made.prefab) ? FindTemplate(made.prefab) : nullptr;
    RealtimePlayer* owner = FindPlayer(made.owner);
    if (!prefab || !prefab->GetComponent<NetworkView>() || !owner || OwnerOfView(made.view) != made.owner ||
        views_.contains(int(made.view))) {
        Log::Warning("A copy of '{}' for player {} was refused", made.prefab, made.owner);
        return nullptr;
    }
    // An inactive parent holds back the copy's creation step until `SetParent(nullptr)`. By then
    // `Assign` has set the number that `NetworkView::OnCreate` registers; otherwise it would still
    // be 0 and the view would not be registered.
    if (!holder_) {
        holder_ = &SceneObject::Create("Network holder");
        holder_->SetActive(false);
    }
    // The message carries x, y, z, w but `Quat` takes w first. A rotation from the network need
    // not have unit length, so it is normalized.
    const auto& [x, y, z, w] = made.rotation;
    SceneObject& object = vq::Instantiate(*prefab, ToVec3(made.position), glm::normalize(Quat(w, x, y, z)), holder_);
    object.Require<NetworkView>().Assign(int(made.view), made.owner);
    object.SetParent(nullptr);
    for (NetworkBehaviour* behaviour : object.GetComponents<NetworkBehaviour>())
        behaviour->OnNetworkInstantiate(*owner);
    return &object;
}

// In seconds, with the relay's offset added only when Ready: local 12 and offset 488 give 500.
double RealtimeClient::ServerTime() const {
    const double local = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    return state_ == State::Ready ? local + serverOffset_ : local;
}

void RealtimeClient::Register(NetworkView& view) {
    if (view.ViewId() > 0) views_[view.ViewId()] = &view;
}

// The pointer is compared because another view may have taken the number since, and its entry must
// stay.
void RealtimeClient::Unregister(const NetworkView& view) {
    if (const auto found = views_.find(view.ViewId()); found != views_.end() && found->second.Get() == &view)
        views_.erase(found);
}

void RealtimeClient::SendCall(const NetworkView& view, std::string_view name, const std::vector<Value>& arguments) {
    if (!InRoom() || offline_ || !view.IsMine()) return;
    Send(kReliable, Encode(Op::Call, ViewMessage{0, uint32_t(view.ViewId()), std::string(name), arguments}));
}

// The players, master and properties are replaced before `OnJoinedRoom` runs, so a listener can
// look up players and instantiate at once. View numbers start again at 1.
void RealtimeClient::Enter(const Joined& joined) {
    room_ = joined.room;
    roomProperties_ = joined.properties;
    open_ = true;
    actor_ = joined.actor;
    master_ = joined.master;
    nextView_ = 1;
    players_.clear();
    for (const PlayerInfo& player : joined.players) {
        players_[player.actor] = {player.actor, player.nickname, player.properties, player.actor == actor_, {}};
    }
    Tell([](RealtimeCallbacks& listener) { listener.OnJoinedRoom(); });
}

// Scene views stay registered, while objects spared by `keepOwn` live on but leave `views_`.
// `Destroy` has to be deferred here, since a view's `OnDestroy` erases from the map being walked.
// `actor_` is cleared last because ownership is judged by it.
void RealtimeClient::Leave(bool keepOwn) {
    if (!InRoom()) return;
    for (auto& [id, view] : views_) {
        const bool own = int(OwnerOfView(id)) == actor_;
        if (view && id >= int(kViewsPerActor) && !(own && keepOwn)) Destroy(&view->Object());
    }
    std::erase_if(views_, [](const auto& entry) { return entry.first >= int(kViewsPerActor); });
    players_.clear();
    actor_ = master_ = 0;
    room_.clear();
}

// The player is copied, then erased, so `OnPlayerLeftRoom` gets whole data while lookups already
// miss the player.
void RealtimeClient::RemovePlayer(int actor) {
    const auto found = players_.find(actor);
    if (found == players_.end()) return;
    const RealtimePlayer gone = found->second;
    players_.erase(found);
    for (auto& [id, view] : views_) {
        if (view && id >= int(kViewsPerActor) && int(OwnerOfView(id)) == actor) Destroy(&view->Object());
    }
    std::erase_if(views_, [&](const auto& entry) {
        return entry.first >= int(kViewsPerActor) && int(OwnerOfView(entry.first)) == actor;
    });
    Tell([&](RealtimeCallbacks& listener) { listener.OnPlayerLeftRoom(gone); });
}

void RealtimeClient::Handle(std::string_view bytes) {
    PacketReader reader(bytes);
    switch (const auto op = Op(reader.U8())) {
        case Op::Welcome: {
            const double serverNow = reader.F64();
            // Must come before Ready is set, while `ServerTime` still gives the bare local clock:
            // 500 from the relay at local 12 makes the offset 488. Travel time is left out until a
            // Pong refines it.
            serverOffset_ = serverNow - ServerTime();
            state_ = State::Ready;
            Ping();
            return Tell([](RealtimeCallbacks& listener) { listener.OnConnectedToMaster(); });
        }
        case Op::LobbyJoined: {
            lobbyCount_ = int(reader.Count());
            return Tell([](RealtimeCallbacks& listener) { listener.OnJoinedLobby(); });
        }
        case Op::RoomList: {
            const uint32_t count = reader.Count();
            // Checked before the vector is made, so that a false count cannot claim a huge block
            // of memory.
            if (count > PacketReader::kMaxItems) throw Malformed("too many rooms");
            std::vector<RoomInfo> rooms(count);
            for (RoomInfo& room : rooms) room = ReadRoomInfo(reader);
            return Tell([&](RealtimeCallbacks& listener) { listener.OnRoomListUpdate(rooms); });
        }
        case Op::JoinFailed: {
            // The code travels as 16 unsigned bits but is signed: 65535 becomes -1.
            const int code = int16_t(reader.U16());
            return Tell([code](RealtimeCallbacks& listener) { listener.OnJoinRandomFailed(code); });
        }
        case Op::Joined: return Enter(DecodeJoined(reader));
        case Op::PlayerEntered: {
            PlayerInfo info = ReadPlayerInfo(reader);
            if (!InRoom() || players_.contains(info.actor)) return;
            RealtimePlayer& player = players_[info.actor] = {info.actor, info.nickname, info.properties, false, {}};
            const RealtimePlayer copy = player;
            return Tell([&](RealtimeCallbacks& listener) { listener.OnPlayerEnteredRoom(copy); });
        }
        case Op::PlayerLeft: return RemovePlayer(reader.U16());
        case Op::MasterSwitched: {
            const int master = reader.U16();
            const RealtimePlayer* player = FindPlayer(master);
            if (!player) return;
            master_ = master;
            const RealtimePlayer copy = *player;
            return Tell([&](RealtimeCallbacks& listener) { listener.OnMasterClientSwitched(copy); });
        }
        case Op::PropertiesChanged: {
            RealtimePlayer* player = FindPlayer(reader.U16());
            const Properties changes = reader.Props();
            if (!player) return;
            for (const auto& [key, value] : changes) player->properties.insert_or_assign(key, value);
            const RealtimePlayer copy = *player;
            return Tell([&](RealtimeCallbacks& listener) { listener.OnPlayerPropertiesUpdate(copy, changes); });
        }
        case Op::Instantiated: {
            Spawn(DecodeInstantiation(reader, true));
            return;
        }
        case Op::Called:
        case Op::Streamed: {
            const ViewMessage message = DecodeViewMessage(op, reader);
            const auto found = views_.find(int(message.view));
            if (found == views_.end() || !found->second) return;
            if (op == Op::Called) return found->second->Receive(message.sender, message.name, message.values);
            found->second->Deserialize(message.sender, message.values);
            return;
        }
        case Op::Pong: {
            const double sent = reader.F64(), serverNow = reader.F64();
            // Half the round trip is taken as the answer's travel time. Sent at 10.0 and received
            // at local 10.2 with server time 500, the trip is 0.2 and the offset 500 + 0.1 - 10.2
            // = 489.9. Trips slower than the best are ignored, as they can mislead more.
            const double local = ServerTime() - serverOffset_;
            const double roundTrip = local - sent;
            if (!std::isfinite(serverNow) || roundTrip < 0 || roundTrip > bestRoundTrip_) return;
            bestRoundTrip_ = roundTrip;
            serverOffset_ = serverNow + roundTrip / 2 - local;
            return;
        }
        default: throw Malformed("no such message from the relay");
    }
}

// Sends the local time, which the Pong brings back for measuring the trip. Each ping raises the
// best trip by 5 %, so after 0.100 s an answer of 0.105 s counts.
void RealtimeClient::Ping() {
    const double local = ServerTime() - (state_ == State::Ready ? serverOffset_ : 0);
    lastPing_ = local;
    // An old best round trip would keep the clock from following a slower network.
    bestRoundTrip_ *= 1.05;
    PacketWriter writer;
    Send(kReliable, writer.U8(uint8_t(Op::Ping)).F64(local).Bytes());
}

void RealtimeClient::SendStates() {
    const double now = Time::UnscaledNow();
    if (now < nextSend_) return;
    // Counting from the planned time keeps the rate steady: at 10 per second, planned 5.00 and run
    // at 5.03 gives 5.10. After a long pause `now` wins, so missed ticks are not made up in a
    // burst.
    nextSend_ = std::max(nextSend_ + 1.0 / settings.sendRate, now);
    for (auto& [id, view] : views_) {
        std::vector<Value> values;
        if (!view || !view->IsMine() || !view->HasStarted() || !view->Serialize(values)) continue;
        const std::string bytes = Encode(Op::Stream, ViewMessage{0, uint32_t(id), {}, values});
        updateSent.Raise(bytes.size());
        Send(kUnreliable, bytes);
    }
}

void RealtimeClient::Poll() {
    if (!connection_) return;
    // Collected first, since what they lead to may close the connection.
    std::vector<std::pair<RelayConnection::Happening, std::string>> happened;
    connection_->Poll(
        [&](RelayConnection::Happening happening, std::string_view bytes) { happened.emplace_back(happening, bytes); });
    for (const auto& [happening, bytes] : happened) {
        // A listener called for an earlier message may have disconnected, and then the rest is
        // discarded.
        if (!connection_) return;
        switch (happening) {
            case RelayConnection::Happening::Connected:
                state_ = State::Welcoming;
                Send(kReliable, Encode(Hello{settings.appId, gameVersion, auth_.username, auth_.token, nickName}));
                auth_.token.clear();
                break;
            case RelayConnection::Happening::Received: try { Handle(bytes);
                } catch (const Malformed& error) {
                    Log::Warning("A message from the rooms was dropped: {}", error.what());
                }
                break;
            case RelayConnection::Happening::Lost:
                // The state at the moment of loss decides the cause: a loss after connecting but
                // before the Welcome is taken as a refused login, and one after it as a timeout.
                Lost(state_ == State::Connecting  ? DisconnectCause::ConnectFailed
                     : state_ == State::Welcoming ? DisconnectCause::AuthenticationRefused
                                                  : DisconnectCause::ServerTimeout);
                return;
        }
    }
    if (state_ != State::Ready) return;
    if (ServerTime() - serverOffset_ - lastPing_ > kPingInterval) Ping();
    if (InRoom()) SendStates();
}

}  // namespace vq
