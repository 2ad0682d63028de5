/*
 * Keeps the peers, their rooms and the traffic between them without touching a socket: packets
 * come in through `Receive`, and answers leave through the callbacks in `Outside`. A peer starts
 * at `Connect`, must pass `Welcome` with its Hello, and may then use the lobby and rooms until
 * `Disconnect`. Handlers throw `Malformed` for what they refuse, and `Receive` drops that message
 * but keeps the peer. Peers and rooms point at each other with plain pointers, so `Leave` must run
 * before a peer is freed. Nothing here locks, so one thread must make all the calls.
 */
#include "server/relay/rooms.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vq::server {

using namespace relay;

namespace {

constexpr size_t kMaxPropertiesPerPlayer = 48;
/// Actors travel as 16 bits, and 0 stands for the scene.
constexpr uint32_t kLastActor = UINT16_MAX;

}  // namespace

struct Rooms::Peer {
    PeerId id = 0;
    uint32_t address = 0;
    double connected = 0;
    bool admitted = false;
    bool inLobby = false;
    // Empty until `Welcome` has verified it, and kept without its token.
    Hello hello;
    Room* room = nullptr;
    uint16_t actor = 0;
    // They outlast a room: they may be set before joining, and `Enter` shows them to the others.
    Properties properties;
    size_t instantiations = 0;
    double allowance = 0;  ///< Messages that it may still send now.
    double lastMessage = 0;
};

struct Rooms::Room {
    std::string name;
    std::string partition;  ///< Application and game version: only those alike meet.
    uint8_t maxPlayers = 0;
    bool open = true;
    Properties properties;
    // Names the properties that the room list shows.
    std::vector<std::string> lobbyKeys;
    // The actor that speaks for the scene; 0 only until the first player enters.
    uint16_t master = 0;
    /// Numbers are never handed out twice in a room's life, so that a newcomer can never be taken for one who left.
    uint32_t nextActor = 1;
    std::vector<Peer*> players;  ///< In the order that they came.
    struct Made {
        const Peer* maker;
        Instantiation instantiation;
    };
    std::vector<Made> replay;  ///< For those who come later.

    // The counter is wider than an actor number, so after 65535 it reaches 65536 and the room
    // takes nobody else, where 16 bits would wrap round to 0, the scene.
    bool Joinable() const { return open && nextActor <= kLastActor && players.size() < maxPlayers; }
};

Rooms::Rooms(Settings settings, Outside outside) : settings_(settings), outside_(std::move(outside)) {}

Rooms::~Rooms() = default;

size_t Rooms::PlayerCount() const {
    size_t count = 0;
    for (const auto& [name, room] : rooms_) count += room->players.size();
    return count;
}

void Rooms::Connect(PeerId id, uint32_t address) {
    // A connection refused here never enters `peers_`, so its later `Disconnect` finds nothing and
    // leaves the address's count alone.
    if (perAddress_[address] >= settings_.peersPerAddress) {
        ++dropped_;
        return outside_.disconnect(id);
    }
    ++perAddress_[address];
    auto peer = std::make_unique<Peer>();
    peer->id = id;
    peer->address = address;
    peer->connected = peer->lastMessage = outside_.now();
    peer->allowance = settings_.messageBurst;
    peers_[id] = std::move(peer);
}

void Rooms::Disconnect(PeerId id) {
    const auto found = peers_.find(id);
    if (found == peers_.end()) return;
    Peer& peer = *found->second;
    // Must come first, while the peer still exists: it takes the room's pointers to the peer away
    // and tells the others.
    Leave(peer);
    if (const auto admitted = byUser_.find(peer.hello.userId); admitted != byUser_.end() && admitted->second == id)
        byUser_.erase(admitted);
    if (--perAddress_[peer.address] == 0) perAddress_.erase(peer.address);
    peers_.erase(found);
}

// The id is taken by value because callers pass one out of an entry that `Disconnect` erases, such
// as `peer.id`.
void Rooms::Drop(PeerId id) {
    Disconnect(id);
    outside_.disconnect(id);
}

void Rooms::Tick() {
    const double now = outside_.now();
    // Collected first, since dropping a peer erases it from the map that the loop walks.
    std::vector<PeerId> late;
    for (const auto& [id, peer] : peers_) {
        // A peer that is not yet admitted is timed from its connection, so sending other messages
        // does not buy it more time.
        if (peer->admitted ? now - peer->lastMessage > settings_.idleLimit
                           : now - peer->connected > settings_.helloTimeout)
            late.push_back(id);
    }
    for (const PeerId id : late) Drop(id);
}

void Rooms::Receive(PeerId id, uint8_t channel, std::string_view bytes) {
    const auto found = peers_.find(id);
    if (found == peers_.end()) return;
    Peer& peer = *found->second;

    const double now = outside_.now();
    // The allowance grows with time up to the burst. At a rate of 10 and a burst of 20, an empty
    // one holds 5 after half a second, and 20, not 100, after ten.
    peer.allowance =
        std::min(settings_.messageBurst, peer.allowance + (now - peer.lastMessage) * settings_.messageRate);
    // Moved on even when the message is dropped below, or the same stretch of time would be
    // credited twice.
    peer.lastMessage = now;
    if (peer.allowance < 1 || bytes.size() > kMaxMessageBytes) {
        ++dropped_;
        return;
    }
    peer.allowance -= 1;

    PacketReader reader(bytes);
    try {
        // This may drop the peer and free it, so nothing after the call may use `peer`.
        Handle(peer, channel, reader);
    } catch (const Malformed&) {
        ++dropped_;
    }
}

void Rooms::Handle(Peer& peer, uint8_t channel, PacketReader& reader) {
    const auto op = Op(reader.U8());
    if (!peer.admitted) {
        if (op != Op::Hello) throw Malformed("it has not said who it is");
        return Welcome(peer, reader);
    }
    // Only the state stream may take the channel that loses messages.
    if ((channel == kUnreliable) != (op == Op::Stream)) throw Malformed("a message on the wrong channel");
    // Each case reads its message to the end before it acts, so a throw while reading leaves peer
    // and room unchanged.
    switch (op) {
        case Op::JoinLobby: {
            reader.End();
            peer.inLobby = true;
            PacketWriter writer;
            outside_.send(peer.id, kReliable,
                          writer.U8(uint8_t(Op::LobbyJoined)).Count(uint32_t(PlayerCount())).Bytes());
            return SendRoomList(peer);
        }
        case Op::JoinRandom: {
            const relay::JoinRandom join = DecodeJoinRandom(reader);
            reader.End();
            return JoinRandom(peer, join);
        }
        case Op::CreateRoom: {
            relay::CreateRoom create = DecodeCreateRoom(reader);
            reader.End();
            return Create(peer, std::move(create));
        }
        case Op::SetOpen: {
            const bool open = reader.U8() != 0;
            reader.End();
            return SetOpen(peer, open);
        }
        case Op::SetProperties: {
            const Properties changes = reader.Props();
            reader.End();
            return SetProperties(peer, changes);
        }
        case Op::Instantiate: {
            Instantiation instantiation = DecodeInstantiation(reader, false);
            reader.End();
            return Instantiate(peer, std::move(instantiation));
        }
        case Op::Call:
        case Op::Stream: {
            ViewMessage message = DecodeViewMessage(op, reader);
            reader.End();
            return Forward(peer, op, std::move(message));
        }
        case Op::LeaveRoom: reader.End(); return Leave(peer);
        case Op::Ping: {
            const double sent = reader.F64();
            reader.End();
            return Pong(peer, sent);
        }
        // A second Hello ends here too, so an admitted peer cannot change its user.
        default: throw Malformed("no such message from a player");
    }
}

void Rooms::Welcome(Peer& peer, PacketReader& reader) {
    Hello hello = DecodeHello(reader);
    reader.End();
    if (hello.appId.empty() || hello.userId.empty() || !outside_.verify(hello.userId, hello.appId, hello.token))
        return Drop(peer.id);
    hello.token.clear();
    // A game that restarted after a crash gets in at once, and its old self goes.
    if (const auto older = byUser_.find(hello.userId); older != byUser_.end()) Drop(older->second);
    // Written after the older connection has gone, because its `Disconnect` erases the entry for
    // this user.
    byUser_[hello.userId] = peer.id;
    peer.hello = std::move(hello);
    peer.admitted = true;
    PacketWriter writer;
    outside_.send(peer.id, kReliable, writer.U8(uint8_t(Op::Welcome)).F64(outside_.now()).Bytes());
}

void Rooms::JoinRandom(Peer& peer, const relay::JoinRandom& join) {
    if (peer.room) throw Malformed("it is in a room already");
    // The signed code travels as its 16 bits: -1, for example, would be sent as 65535.
    const auto fail = [&](int16_t code) {
        PacketWriter writer;
        outside_.send(peer.id, kReliable, writer.U8(uint8_t(Op::JoinFailed)).U16(uint16_t(code)).Bytes());
    };
    if (PlayerCount() >= settings_.capacity) return fail(kServerFull);
    // The line break keeps the two parts apart: "ab" with "c" would otherwise equal "a" with "bc".
    const std::string partition = peer.hello.appId + '\n' + peer.hello.gameVersion;
    for (const auto& [name, room] : rooms_) {
        if (room->partition != partition || !room->Joinable()) continue;
        // A wanted size of 0 accepts any room, and an empty filter below matches all of them.
        if (join.maxPlayers && room->maxPlayers != join.maxPlayers) continue;
        const bool matches = std::ranges::all_of(join.filter, [&](const auto& wanted) {
            const auto has = room->properties.find(wanted.first);
            return has != room->properties.end() && has->second == wanted.second;
        });
        if (matches) return Enter(peer, *room);
    }
    fail(kNoMatchFound);
}

void Rooms::Create(Peer& peer, relay::CreateRoom create) {
    if (peer.room) throw Malformed("it is in a room already");
    if (create.maxPlayers == 0 || create.maxPlayers > settings_.largestRoom) throw Malformed("no such room size");
    auto room = std::make_unique<Room>();
    room->name = "room-" + std::to_string(nextRoom_++);
    room->partition = peer.hello.appId + '\n' + peer.hello.gameVersion;
    room->maxPlayers = create.maxPlayers;
    room->properties = std::move(create.properties);
    room->lobbyKeys = std::move(create.lobbyKeys);
    // Taken before the map receives the owning pointer; the room itself stays where it is.
    Room& made = *room;
    rooms_[made.name] = std::move(room);
    Enter(peer, made);
}

void Rooms::Enter(Peer& peer, Room& room) {
    peer.room = &room;
    peer.inLobby = false;
    // The cast loses nothing: a new room starts at 1, and `JoinRandom` enters only rooms that are
    // `Joinable`.
    peer.actor = uint16_t(room.nextActor++);
    peer.instantiations = 0;
    room.players.push_back(&peer);
    if (!room.master) room.master = peer.actor;

    const PlayerInfo self{peer.actor, peer.hello.nickname, peer.properties};
    Joined joined{room.name, peer.actor, room.master, room.properties, {}};
    // The newcomer is in the list already, so its own entry is sent to it as well.
    for (const Peer* player : room.players) {
        joined.players.push_back({player->actor, player->hello.nickname, player->properties});
    }
    outside_.send(peer.id, kReliable, Encode(joined));
    // Sent after the room's description, so the newcomer knows the players before it hears of
    // their objects.
    for (const Room::Made& made : room.replay) {
        outside_.send(peer.id, kReliable, Encode(Op::Instantiated, made.instantiation));
    }
    PacketWriter entered;
    entered.U8(uint8_t(Op::PlayerEntered));
    Write(entered, self);
    Broadcast(room, kReliable, entered.Bytes(), peer.id);
    SendRoomList();
}

void Rooms::Leave(Peer& peer) {
    // Clearing the pointer first makes a second call do nothing, and `Disconnect` can call this
    // for a peer outside any room.
    Room* room = std::exchange(peer.room, nullptr);
    if (!room) return;
    std::erase(room->players, &peer);
    std::erase_if(room->replay, [&](const Room::Made& made) { return made.maker == &peer; });
    if (room->players.empty()) {
        // The description is copied before the room is erased, for the lobby to be told of its
        // end.
        removed_.push_back(InfoOf(*room));
        removed_.back().removed = true;
        rooms_.erase(room->name);
        return SendRoomList();
    }
    PacketWriter left;
    Broadcast(*room, kReliable, left.U8(uint8_t(Op::PlayerLeft)).U16(peer.actor).Bytes());
    if (room->master == peer.actor) {
        // The one who has been there longest takes over: if actor 2 leaves 2, 3 and 5 as master, 3
        // follows.
        room->master = room->players.front()->actor;
        PacketWriter switched;
        Broadcast(*room, kReliable, switched.U8(uint8_t(Op::MasterSwitched)).U16(room->master).Bytes());
    }
    SendRoomList();
}

void Rooms::SetOpen(Peer& peer, bool open) {
    if (!peer.room || peer.room->master != peer.actor) throw Malformed("only the master opens and closes the room");
    peer.room->open = open;
    SendRoomList();
}

void Rooms::SetProperties(Peer& peer, const Properties& changes) {
    // Merged into a copy, so a refusal changes nothing. A player with 47 properties may overwrite
    // two of them, but two new keys would make 49 and are refused together.
    Properties merged = peer.properties;
    for (const auto& [key, value] : changes) merged.insert_or_assign(key, value);
    if (merged.size() > kMaxPropertiesPerPlayer) throw Malformed("too many properties");
    peer.properties = std::move(merged);
    if (!peer.room) return;
    PacketWriter writer;
    Broadcast(*peer.room, kReliable, writer.U8(uint8_t(Op::PropertiesChanged)).U16(peer.actor).Props(changes).Bytes());
}

void Rooms::Instantiate(Peer& peer, Instantiation instantiation) {
    if (!peer.room || OwnerOfView(instantiation.view) != peer.actor || instantiation.view % kViewsPerActor == 0)
        throw Malformed("a view in another's name");
    if (peer.instantiations >= settings_.instantiationsPerPlayer) throw Malformed("too many objects");
    const bool taken = std::ranges::any_of(
        peer.room->replay, [&](const auto& made) { return made.instantiation.view == instantiation.view; });
    if (taken) throw Malformed("a view that exists already");
    // Counts what was made since entering the room and does not fall before the next `Enter`.
    ++peer.instantiations;
    instantiation.owner = peer.actor;
    // Kept with its maker, so that `Enter` can replay it to newcomers and `Leave` can remove it.
    peer.room->replay.push_back({&peer, instantiation});
    Broadcast(*peer.room, kReliable, Encode(Op::Instantiated, instantiation), peer.id);
}

// Needs a peer that is in a room, which `Forward` checks first. Views with owner 0 belong to the
// scene, and only the master speaks for them.
bool Rooms::Speaks(const Peer& peer, uint32_t view) const {
    const uint32_t owner = OwnerOfView(view);
    return owner == 0 ? peer.room->master == peer.actor : owner == peer.actor;
}

void Rooms::Forward(Peer& peer, Op op, ViewMessage message) {
    if (!peer.room || !Speaks(peer, message.view)) throw Malformed("a message in another's name");
    // Set from the connection, so the others learn who really sent it.
    message.sender = peer.actor;
    const bool isCall = op == Op::Call;
    Broadcast(*peer.room, isCall ? kReliable : kUnreliable, Encode(isCall ? Op::Called : Op::Streamed, message),
              peer.id);
}

void Rooms::Pong(Peer& peer, double sent) {
    if (!std::isfinite(sent)) throw Malformed("a time that is not finite");
    PacketWriter writer;
    // The peer gets its own time back beside the server's, enough to work out the round trip.
    outside_.send(peer.id, kReliable, writer.U8(uint8_t(Op::Pong)).F64(sent).F64(outside_.now()).Bytes());
}

// The relay numbers its peers from 1, so an `except` of 0 leaves nobody out.
void Rooms::Broadcast(const Room& room, uint8_t channel, std::string_view bytes, PeerId except) {
    for (const Peer* player : room.players) {
        if (player->id != except) outside_.send(player->id, channel, bytes);
    }
}

// A room that has run out of actor numbers is shown as closed, while a full one shows only by its
// player counts.
RoomInfo Rooms::InfoOf(const Room& room) const {
    RoomInfo info{room.name,
                  {},
                  room.master,
                  uint8_t(room.players.size()),
                  room.maxPlayers,
                  room.open && room.nextActor <= kLastActor,
                  false};
    for (const std::string& key : room.lobbyKeys) {
        if (const auto found = room.properties.find(key); found != room.properties.end())
            info.properties.insert(*found);
    }
    return info;
}

void Rooms::SendRoomList(const Peer& peer) {
    PacketWriter writer;
    writer.U8(uint8_t(Op::RoomList));
    const std::string partition = peer.hello.appId + '\n' + peer.hello.gameVersion;
    // Removed rooms come first, so the cut to `kMaxItems` below takes running rooms off the end
    // before it touches them.
    std::vector<RoomInfo> listed = removed_;
    for (const auto& [name, room] : rooms_) {
        if (room->partition == partition) listed.push_back(InfoOf(*room));
    }
    listed.resize(std::min(listed.size(), PacketReader::kMaxItems));
    writer.Count(uint32_t(listed.size()));
    for (const RoomInfo& room : listed) Write(writer, room);
    outside_.send(peer.id, kReliable, writer.Bytes());
}

void Rooms::SendRoomList() {
    for (const auto& [id, peer] : peers_) {
        if (peer->inLobby) SendRoomList(*peer);
    }
    // Cleared once everyone in the lobby has been told; whoever joins it later never knew those
    // rooms.
    removed_.clear();
}

}  // namespace vq::server
