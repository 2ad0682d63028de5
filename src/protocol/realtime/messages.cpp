/*
 * Lays out the room relay's messages as bytes and reads them back. Fields travel without names, so
 * a writer and its reader must keep the same order. Encode puts the Op byte first, but the
 * decoders start behind it, so the caller must have read that byte already. Write, ReadRoomInfo
 * and ReadPlayerInfo handle parts that carry no Op of their own. No decoder calls
 * PacketReader::End, so checking for leftover bytes is up to the caller.
 */
#include "protocol/realtime/messages.h"

namespace vq::relay {
namespace {

bool FromRelay(Op op) {
    // Player ops run from 1 to 11 and relay ops from Welcome, 64, upwards, so one comparison is
    // enough. A player op numbered 64 or more would be taken for the relay's.
    return op >= Op::Welcome;
}

bool IsCall(Op op) {
    return op == Op::Call || op == Op::Called;
}

}  // namespace

std::string Encode(const Hello& hello) {
    PacketWriter writer;
    // DecodeHello throws Malformed when one of these texts has more than 256 bytes; nothing is
    // checked on this side.
    writer.U8(uint8_t(Op::Hello)).Text(hello.appId).Text(hello.gameVersion).Text(hello.userId).Text(hello.token);
    return writer.Text(hello.nickname).Bytes();
}

Hello DecodeHello(PacketReader& reader) {
    Hello hello;
    hello.appId = reader.Text();
    hello.gameVersion = reader.Text();
    hello.userId = reader.Text();
    hello.token = reader.Text();
    hello.nickname = reader.Text();
    return hello;
}

void Write(PacketWriter& writer, const RoomInfo& room) {
    writer.Text(room.name).Props(room.properties).U16(room.master).U8(room.players).U8(room.maxPlayers);
    writer.U8(room.open).U8(room.removed);
}

RoomInfo ReadRoomInfo(PacketReader& reader) {
    RoomInfo room;
    room.name = reader.Text();
    room.properties = reader.Props();
    room.master = reader.U16();
    room.players = reader.U8();
    room.maxPlayers = reader.U8();
    // Here a nonzero byte counts as true, while PacketReader::Item accepts only 0 and 1 for a
    // flag.
    room.open = reader.U8() != 0;
    room.removed = reader.U8() != 0;
    return room;
}

std::string Encode(const JoinRandom& join) {
    PacketWriter writer;
    // The properties go before the player limit; CreateRoom has them the other way round.
    return writer.U8(uint8_t(Op::JoinRandom)).Props(join.filter).U8(join.maxPlayers).Bytes();
}

JoinRandom DecodeJoinRandom(PacketReader& reader) {
    JoinRandom join;
    join.filter = reader.Props();
    join.maxPlayers = reader.U8();
    return join;
}

std::string Encode(const CreateRoom& create) {
    PacketWriter writer;
    writer.U8(uint8_t(Op::CreateRoom)).U8(create.maxPlayers).Props(create.properties);
    writer.Count(uint32_t(create.lobbyKeys.size()));
    for (const std::string& key : create.lobbyKeys) writer.Text(key);
    return writer.Bytes();
}

CreateRoom DecodeCreateRoom(PacketReader& reader) {
    CreateRoom create;
    create.maxPlayers = reader.U8();
    create.properties = reader.Props();
    const uint32_t count = reader.Count();
    // A count of 64 passes, and 65 throws before the first key is read. Encode has no such check,
    // so a longer list is refused only by the reader.
    if (count > PacketReader::kMaxItems) throw Malformed("too many lobby keys");
    for (uint32_t i = 0; i < count; ++i) create.lobbyKeys.push_back(reader.Text());
    return create;
}

void Write(PacketWriter& writer, const PlayerInfo& player) {
    writer.U16(player.actor).Text(player.nickname).Props(player.properties);
}

PlayerInfo ReadPlayerInfo(PacketReader& reader) {
    PlayerInfo player;
    player.actor = reader.U16();
    player.nickname = reader.Text();
    player.properties = reader.Props();
    return player;
}

std::string Encode(const Joined& joined) {
    PacketWriter writer;
    writer.U8(uint8_t(Op::Joined)).Text(joined.room).U16(joined.actor).U16(joined.master).Props(joined.properties);
    writer.Count(uint32_t(joined.players.size()));
    for (const PlayerInfo& player : joined.players) Write(writer, player);
    return writer.Bytes();
}

Joined DecodeJoined(PacketReader& reader) {
    Joined joined;
    joined.room = reader.Text();
    joined.actor = reader.U16();
    joined.master = reader.U16();
    joined.properties = reader.Props();
    const uint32_t count = reader.Count();
    if (count > PacketReader::kMaxItems) throw Malformed("too many players");
    for (uint32_t i = 0; i < count; ++i) joined.players.push_back(ReadPlayerInfo(reader));
    return joined;
}

std::string Encode(Op op, const Instantiation& instantiation) {
    PacketWriter writer;
    writer.U8(uint8_t(op));
    // Instantiate, 7, has the view right after the op; Instantiated, 73, has the two-byte owner in
    // between.
    if (FromRelay(op)) writer.U16(instantiation.owner);
    writer.Count(instantiation.view).Text(instantiation.prefab);
    for (const float value : instantiation.position) writer.F32(value);
    for (const float value : instantiation.rotation) writer.F32(value);
    return writer.U8(instantiation.group).Bytes();
}

Instantiation DecodeInstantiation(PacketReader& reader, bool withOwner) {
    Instantiation instantiation;
    // The flag must match the op that was read: true for Instantiated, false for Instantiate. With
    // the wrong one, owner bytes would be read as the view, or the reverse.
    if (withOwner) instantiation.owner = reader.U16();
    instantiation.view = reader.Count();
    instantiation.prefab = reader.Text();
    // NaN and infinity throw, so a decoded position and rotation are finite. Whether the rotation
    // has unit length is not checked.
    for (float& value : instantiation.position) value = reader.Finite();
    for (float& value : instantiation.rotation) value = reader.Finite();
    instantiation.group = reader.U8();
    return instantiation;
}

std::string Encode(Op op, const ViewMessage& message) {
    PacketWriter writer;
    writer.U8(uint8_t(op));
    if (FromRelay(op)) writer.U16(message.sender);
    writer.Count(message.view);
    // A stream update has no name on the wire: one set in the message is dropped, and the decoder
    // leaves it empty.
    if (IsCall(op)) writer.Text(message.name);
    return writer.Items(message.values).Bytes();
}

// The op decides which fields are present, so it must be the one the message began with. Called
// has sender, view, name and values; Stream has only view and values.
ViewMessage DecodeViewMessage(Op op, PacketReader& reader) {
    ViewMessage message;
    if (FromRelay(op)) message.sender = reader.U16();
    message.view = reader.Count();
    if (IsCall(op)) message.name = reader.Text();
    message.values = reader.Items();
    return message;
}

}  // namespace vq::relay
