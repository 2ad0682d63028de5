#pragma once

#include <optional>

#include "protocol/realtime/packet.h"

/// The room relay's messages. Each starts with its `Op`; a message from the relay about a player names its actor.
namespace vq::relay {

enum class Op : uint8_t {
    // From a player.
    Hello = 1,
    JoinLobby,
    JoinRandom,
    CreateRoom,
    SetOpen,
    SetProperties,
    Instantiate,
    Call,
    Stream,
    LeaveRoom,
    Ping,
    // From the relay.
    Welcome = 64,
    LobbyJoined,
    RoomList,
    JoinFailed,
    Joined,
    PlayerEntered,
    PlayerLeft,
    MasterSwitched,
    PropertiesChanged,
    Instantiated,
    Called,
    Streamed,
    Pong,
};

/// Channels: what must arrive, in order, and the state stream, of which only the newest counts.
inline constexpr uint8_t kReliable = 0, kUnreliable = 1, kChannelCount = 2;

/// The codes of a failed random join.
inline constexpr int16_t kServerFull = 32757;
inline constexpr int16_t kNoMatchFound = 32760;

/// A player's views are numbered from its actor × this, plus one; those below it belong to the scene.
inline constexpr uint32_t kViewsPerActor = 1000;
inline constexpr size_t kMaxMessageBytes = 1200;

inline uint32_t OwnerOfView(uint32_t view) {
    return view / kViewsPerActor;
}

struct Hello {
    std::string appId, gameVersion, userId, token, nickname;
};

struct RoomInfo {
    std::string name;
    Properties properties;  ///< Only those that the room lists for the lobby.
    uint16_t master = 0;
    uint8_t players = 0, maxPlayers = 0;
    bool open = true, removed = false;
};

struct JoinRandom {
    Properties filter;
    uint8_t maxPlayers = 0;
};

struct CreateRoom {
    uint8_t maxPlayers = 0;
    Properties properties;
    std::vector<std::string> lobbyKeys;
};

struct PlayerInfo {
    uint16_t actor = 0;
    std::string nickname;
    Properties properties;
};

struct Joined {
    std::string room;
    uint16_t actor = 0, master = 0;
    Properties properties;
    std::vector<PlayerInfo> players;  ///< Ourselves included.
};

struct Instantiation {
    uint16_t owner = 0;  ///< Set by the relay.
    uint32_t view = 0;
    std::string prefab;
    Vector3 position{};
    std::array<float, 4> rotation{0, 0, 0, 1};  ///< x, y, z, w.
    uint8_t group = 0;
};

/// A call or a state update, from `sender` (set by the relay) to the copies of `view`.
struct ViewMessage {
    uint16_t sender = 0;
    uint32_t view = 0;
    std::string name;  ///< Of a call; empty for a state update.
    std::vector<Value> values;
};

std::string Encode(const Hello& hello);
Hello DecodeHello(PacketReader& reader);
void Write(PacketWriter& writer, const RoomInfo& room);
RoomInfo ReadRoomInfo(PacketReader& reader);
std::string Encode(const JoinRandom& join);
JoinRandom DecodeJoinRandom(PacketReader& reader);
std::string Encode(const CreateRoom& create);
CreateRoom DecodeCreateRoom(PacketReader& reader);
void Write(PacketWriter& writer, const PlayerInfo& player);
PlayerInfo ReadPlayerInfo(PacketReader& reader);
std::string Encode(const Joined& joined);
Joined DecodeJoined(PacketReader& reader);
/// From a player, or with the owner from the relay.
std::string Encode(Op op, const Instantiation& instantiation);
Instantiation DecodeInstantiation(PacketReader& reader, bool withOwner);
/// `Call` and `Stream` from a player; `Called` and `Streamed`, with the sender, from the relay.
std::string Encode(Op op, const ViewMessage& message);
ViewMessage DecodeViewMessage(Op op, PacketReader& reader);

}  // namespace vq::relay
