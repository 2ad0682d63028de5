/*
 * Drives the relay's room logic directly, with no sockets, threads or real time. A test hands
 * encoded messages to `rooms`, whose callbacks write to `inbox` and `kicked` and read the time
 * from `now`; the test then decodes what each peer was sent. Time moves only when a test sets
 * `now`, and silent peers are let go in `Tick`, so a test that never calls it can let hours pass
 * without losing anyone. `Player` has to come before `Join`, since a peer must have said hello
 * before it can enter a room.
 */
#include "server/relay/rooms.h"

#include <gtest/gtest.h>

#include <random>

namespace vq::server {
namespace {

using namespace relay;

/// The rooms, with the network replaced by a list of what each peer was sent.
class RelayRooms : public testing::Test {
protected:
    struct Sent {
        uint8_t channel;
        std::string bytes;
        Op Kind() const { return Op(uint8_t(bytes[0])); }
    };

    // The callbacks only record, so a kicked peer is not reported back through `Disconnect`; a
    // test that wants that calls it itself. A pass is right when it is "pass-" and the user's
    // name: "pass-p7" admits p7 and nobody else.
    Rooms rooms{Rooms::Settings{.capacity = 40},
                {.send =
                     [this](Rooms::PeerId peer, uint8_t channel, std::string_view bytes) {
                         inbox[peer].push_back({channel, std::string(bytes)});
                     },
                 .disconnect = [this](Rooms::PeerId peer) { kicked.push_back(peer); },
                 .verify = [](const std::string& user, const std::string&,
                              const std::string& token) { return token == "pass-" + user; },
                 .now = [this] { return now; }}};
    std::map<Rooms::PeerId, std::vector<Sent>> inbox;
    std::vector<Rooms::PeerId> kicked;
    double now = 0;

    /// A player who has said who it is, with nothing in its inbox.
    Rooms::PeerId Player(Rooms::PeerId peer, std::string version = "18") {
        // Sixteen neighbouring numbers share an address, for example peers 112 to 127 on address
        // 7, which keeps big crowds below the limit of peers per address.
        rooms.Connect(peer, peer / 16);
        rooms.Receive(peer, kReliable,
                      Encode(Hello{"vosqueth", version, "p" + std::to_string(peer), "pass-p" + std::to_string(peer),
                                   "Rider" + std::to_string(peer)}));
        EXPECT_EQ(Last(peer).Kind(), Op::Welcome);
        inbox[peer].clear();
        return peer;
    }

    /// Joins a room of that area, making one when there is none.
    Joined Join(Rooms::PeerId peer, int level = 1) {
        rooms.Receive(peer, kReliable, Encode(JoinRandom{{{"levelIndex", int32_t(level)}}, 10}));
        if (Last(peer).Kind() == Op::JoinFailed)
            rooms.Receive(peer, kReliable, Encode(CreateRoom{10, {{"levelIndex", int32_t(level)}}, {"levelIndex"}}));
        // The inbox is searched because the answer need not be last: a `JoinFailed` may stand
        // before it and the room's objects after it. The first `Joined` counts, so the inbox must
        // hold none from an earlier room; `Player` leaves it empty. The first byte is the kind and
        // is skipped before decoding.
        for (const Sent& sent : inbox[peer]) {
            if (sent.Kind() == Op::Joined) {
                PacketReader reader(std::string_view(sent.bytes).substr(1));
                return DecodeJoined(reader);
            }
        }
        ADD_FAILURE() << "never joined";
        return {};
    }

    // For an empty inbox this gives a message of one zero byte, so that `Kind` has a byte to read.
    // The reference lasts only until the peer is sent something more or its inbox is cleared.
    const Sent& Last(Rooms::PeerId peer) {
        static const Sent none{0, std::string(1, '\0')};
        return inbox[peer].empty() ? none : inbox[peer].back();
    }
    size_t Count(Rooms::PeerId peer, Op op) {
        return std::ranges::count_if(inbox[peer], [op](const Sent& sent) { return sent.Kind() == op; });
    }
    // The sender is left at 0, since the relay fills it in. The two values matter: a stream
    // without any is dropped.
    void Stream(Rooms::PeerId peer, uint32_t view) {
        rooms.Receive(peer, kUnreliable, Encode(Op::Stream, ViewMessage{0, view, {}, {int32_t(1), true}}));
    }
};

TEST_F(RelayRooms, OnlyAnIssuedTokenAdmits) {
    rooms.Connect(1, 1);
    // The pass is a valid one, but belongs to p2, so this fails on the owner and not on the form
    // of the pass.
    rooms.Receive(1, kReliable, Encode(Hello{"vosqueth", "18", "p1", "pass-p2", "Thief"}));
    EXPECT_EQ(kicked, std::vector<Rooms::PeerId>{1});
    EXPECT_TRUE(inbox[1].empty());

    rooms.Connect(2, 1);
    rooms.Receive(2, kReliable, Encode(JoinRandom{{}, 10}));
    EXPECT_TRUE(inbox[2].empty()) << "nothing is answered before the hello";
    now = 6;
    rooms.Tick();
    EXPECT_EQ(kicked.back(), 2u) << "a silent peer is let go";
}

TEST_F(RelayRooms, AreasVersionsAndFullRoomsKeepPlayersApart) {
    const Joined first = Join(Player(1));
    EXPECT_EQ(first.master, first.actor);
    EXPECT_NE(Join(Player(2), 2).room, first.room) << "winter is another room";
    EXPECT_NE(Join(Player(3, "17")).room, first.room) << "another game version";
    // Nine more players fill the first room to the ten that `Join` asks for, so peer 13 is the
    // eleventh. Peers 2 and 3 sit in rooms of their own and do not count.
    for (Rooms::PeerId peer = 4; peer <= 12; ++peer) EXPECT_EQ(Join(Player(peer)).room, first.room);
    EXPECT_NE(Join(Player(13)).room, first.room) << "the eleventh gets a new room";

    rooms.Receive(4, kReliable, std::string{char(Op::SetOpen), 0});
    EXPECT_EQ(rooms.Dropped(), 1u) << "only the master closes the room";
}

TEST_F(RelayRooms, ALateJoinerHearsOfEveryoneBeforeTheirHorses) {
    Join(Player(1));
    rooms.Receive(1, kReliable, PacketWriter().U8(uint8_t(Op::SetProperties)).Props({{"m0", int32_t(3)}}).Bytes());
    // View 1001 lies in the range of actor 1, the number that the first player of a room gets. A
    // view from another range would be dropped, and the late joiner would see no horse.
    rooms.Receive(1, kReliable, Encode(Op::Instantiate, Instantiation{0, 1001, "multiplayer/horse", {1, 2, 3}}));

    const Joined joined = Join(Player(2));
    ASSERT_EQ(joined.players.size(), 2u);
    EXPECT_EQ(joined.players[0].nickname, "Rider1");
    EXPECT_EQ(joined.players[0].properties.at("m0"), Value(int32_t(3)));
    // Exactly two messages in this order: the list of players comes first, so that the horse's
    // owner is known when the horse arrives.
    ASSERT_EQ(inbox[2].size(), 2u);
    EXPECT_EQ(inbox[2][0].Kind(), Op::Joined);
    EXPECT_EQ(inbox[2][1].Kind(), Op::Instantiated);
    EXPECT_EQ(Last(1).Kind(), Op::PlayerEntered);

    rooms.Disconnect(1);
    EXPECT_EQ(Count(2, Op::PlayerLeft), 1u);
    EXPECT_EQ(Count(2, Op::MasterSwitched), 1u) << "the one who stays becomes the master";
    inbox[3].clear();
    Join(Player(3));
    EXPECT_EQ(Count(3, Op::Instantiated), 0u) << "the horse went with its owner";
}

TEST_F(RelayRooms, NothingIsPassedOnInAnotherPlayersName) {
    const Joined master = Join(Player(1));
    const Joined other = Join(Player(2));
    // The notices of joining are cleared away, so that an empty inbox below means that none of the
    // five messages got through.
    inbox.clear();

    const uint32_t masters = master.actor * kViewsPerActor + 1, others = other.actor * kViewsPerActor + 1;
    // Five messages that must be dropped: a stream for the master's view, one for a scene view, an
    // object and a call under the master's view, and a stream for the sender's own view that
    // carries no values.
    Stream(2, masters);
    Stream(2, 7);
    rooms.Receive(2, kReliable, Encode(Op::Instantiate, Instantiation{0, masters, "multiplayer/horse"}));
    rooms.Receive(2, kReliable, Encode(Op::Call, ViewMessage{0, masters, "ChatMessage", {int32_t(1)}}));
    rooms.Receive(2, kReliable, Encode(Op::Stream, ViewMessage{0, others, {}, {}}));
    EXPECT_TRUE(inbox[1].empty());
    EXPECT_EQ(rooms.Dropped(), 5u);

    Stream(2, others);
    // Views below `kViewsPerActor` belong to the scene, and the master may speak for them. The
    // same view 7 was refused from player 2 above.
    Stream(1, 7);
    ASSERT_EQ(inbox[1].size(), 1u);
    ASSERT_EQ(inbox[2].size(), 1u);
    PacketReader reader(std::string_view(inbox[1][0].bytes).substr(1));
    EXPECT_EQ(DecodeViewMessage(Op::Streamed, reader).sender, other.actor) << "the relay names the sender";
}

TEST_F(RelayRooms, AFloodIsCutToTheBurst) {
    Join(Player(1));
    const Joined other = Join(Player(2));
    inbox.clear();
    // The defaults apply to the fixture as well, because it changes nothing but the capacity.
    const Rooms::Settings settings;
    // The clock stands still during the flood, so no allowance grows back and the number passed on
    // shows the burst itself. The lower bound leaves room for the few messages that the player
    // sent before.
    for (int i = 0; i < 1000; ++i) Stream(2, other.actor * kViewsPerActor + 1);
    const size_t passed = inbox[1].size();
    EXPECT_LE(passed, size_t(settings.messageBurst));
    EXPECT_GT(passed, size_t(settings.messageBurst) - 5);
    now = 1;
    Stream(2, other.actor * kViewsPerActor + 1);
    EXPECT_EQ(inbox[1].size(), passed + 1) << "it recovers after a second";
}

// One player stays so that the room lives on, while a second enters and leaves until the numbers
// run out. There are 65536 of them, of which 0 is the scene's and 1 the first player's. That
// leaves 65534 successful joins in 70000 rounds, and the other 4466 must be refused. A number
// given twice would let a newcomer pass for someone who had left.
TEST_F(RelayRooms, ANumberIsNeverHandedOutTwiceInARoomsLife) {
    Join(Player(1));
    rooms.Receive(1, kReliable, Encode(Op::Instantiate, Instantiation{0, 1001, "multiplayer/horse", {1, 2, 3}}));
    const Rooms::PeerId comer = Player(2);
    std::vector<bool> handedOut(65536);
    handedOut[1] = true;
    size_t joined = 0, refused = 0;
    for (int round = 0; round < 70000; ++round) {
        // Time has to move on, or the limit on messages would soon drop the joiner's requests.
        now += 0.1;
        inbox.clear();
        rooms.Receive(comer, kReliable, Encode(JoinRandom{{{"levelIndex", int32_t(1)}}, 10}));
        if (Last(comer).Kind() == Op::JoinFailed) {
            ++refused;
            continue;
        }
        ASSERT_EQ(inbox[comer].front().Kind(), Op::Joined);
        PacketReader reader(std::string_view(inbox[comer].front().bytes).substr(1));
        const Joined entered = DecodeJoined(reader);
        ASSERT_FALSE(handedOut[entered.actor]) << "round " << round << " was given " << entered.actor;
        handedOut[entered.actor] = true;
        ++joined;
        ASSERT_EQ(Count(comer, Op::Instantiated), 1u) << "the first player's horse reaches every joiner";
        rooms.Receive(comer, kReliable, std::string{char(Op::LeaveRoom)});
        ASSERT_EQ(Count(1, Op::PlayerLeft), 1u);
        PacketReader left(std::string_view(inbox[1].back().bytes).substr(1));
        ASSERT_EQ(left.U16(), entered.actor);
    }
    EXPECT_EQ(joined, 65534u) << "every number but the scene's and the first player's";
    EXPECT_EQ(refused, 70000u - joined) << "a room whose numbers ran out takes nobody more";
    // Only players inside a room are counted: the comer is still connected but stands outside.
    EXPECT_EQ(rooms.PlayerCount(), 1u);

    inbox.clear();
    rooms.Receive(comer, kReliable, Encode(CreateRoom{10, {{"levelIndex", int32_t(1)}}, {}}));
    EXPECT_EQ(inbox[comer].front().Kind(), Op::Joined) << "a new room numbers afresh";
}

TEST_F(RelayRooms, IdleCrowdsAndRepeatedAccountsMakeWay) {
    const Rooms::Settings settings;
    for (Rooms::PeerId peer = 100; peer < 2100; ++peer) Player(peer);
    Join(Player(1));
    for (int round = 0; round < 200; ++round) {
        for (Rooms::PeerId flooder = 3000; flooder < 3064; ++flooder) {
            // Each flooder has its own address, so it is the bad hello that sends it away and not
            // the limit per address.
            rooms.Connect(flooder, flooder);
            rooms.Receive(flooder, kReliable, Encode(Hello{"vosqueth", "18", "p1", "wrong", "Thief"}));
        }
    }
    // The exact count, 12800, also shows that neither the 2000 idle players nor the real p1, whose
    // name the flooders use, were let go.
    EXPECT_EQ(kicked.size(), 200u * 64) << "each bad hello is let go at once";
    kicked.clear();

    // The heartbeat keeps a playing game; the silent ones go.
    for (double second = 1; second <= settings.idleLimit + 1; ++second) {
        now = second;
        rooms.Receive(1, kReliable, PacketWriter().U8(uint8_t(Op::Ping)).F64(now).Bytes());
        rooms.Tick();
    }
    // `Tick` ran many times and some peers could have been due more than once, but each silent one
    // is let go a single time.
    EXPECT_EQ(kicked.size(), 2000u);
    EXPECT_EQ(rooms.PlayerCount(), 1u);

    // A game that restarted after a crash comes in at once, and its old self goes.
    kicked.clear();
    Player(2);
    rooms.Connect(5, 5);
    rooms.Receive(5, kReliable, Encode(Hello{"vosqueth", "18", "p2", "pass-p2", "Rider again"}));
    EXPECT_EQ(Last(5).Kind(), Op::Welcome);
    EXPECT_EQ(kicked, std::vector<Rooms::PeerId>{2});

    // One address holds only so many peers.
    kicked.clear();
    // The peers have said no hello, so a mere connection already takes up one of the address's
    // places. The last three find none left.
    for (Rooms::PeerId peer = 5000; peer < 5000 + settings.peersPerAddress + 3; ++peer) rooms.Connect(peer, 77);
    EXPECT_EQ(kicked.size(), 3u);
    rooms.Disconnect(5000);
    rooms.Connect(6000, 77);
    EXPECT_EQ(kicked.size(), 3u) << "a place that came free is taken again";
}

/// Every message of a player's session, each cut, lengthened or with bytes flipped, leaves the room sound: it is
/// dropped or read as something the player may say, and never breaks another player's view of the room.
TEST_F(RelayRooms, MutatedPacketsNeverHarmTheRoom) {
    const Joined master = Join(Player(1));
    const Joined other = Join(Player(2));
    const uint32_t own = other.actor * kViewsPerActor + 1;
    const std::vector<std::string> session = {
        Encode(Op::Instantiate, Instantiation{0, own, "multiplayer/horse", {1, 2, 3}}),
        PacketWriter().U8(uint8_t(Op::SetProperties)).Props({{"m0", int32_t(1)}, {"prem", int32_t(1)}}).Bytes(),
        Encode(Op::Stream, ViewMessage{0,
                                       own,
                                       {},
                                       {int32_t(10), int32_t(20), int32_t(30), int16_t(9000), uint8_t(0), uint8_t(226),
                                        uint8_t(30), uint8_t(1), false}}),
        Encode(Op::Call, ViewMessage{0, own, "ChatMessageAdvanced", {std::vector<int16_t>{3, 0}}}),
        Encode(Op::Call, ViewMessage{0, own, "TPOS", {Vector3{1, 2, 3}, uint8_t(2)}}),
        PacketWriter().U8(uint8_t(Op::Ping)).F64(1.5).Bytes(),
        Encode(JoinRandom{{{"levelIndex", int32_t(1)}}, 10}),
    };
    // The seed is fixed, so a failing round comes back in the next run.
    std::mt19937 random(11);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes = session[random() % session.size()];
        // A quarter of the rounds cut the message, possibly to nothing or not at all, a quarter
        // append up to 1999 equal bytes, and half flip one to three bits. Flipping the same bit
        // twice restores it, so some messages arrive intact.
        switch (random() % 4) {
            case 0: bytes.resize(random() % (bytes.size() + 1)); break;
            case 1: bytes += std::string(random() % 2000, char(random())); break;
            default:
                for (int flips = 1 + random() % 3; flips > 0; --flips)
                    bytes[random() % bytes.size()] ^= char(1 << (random() % 8));
        }
        now += 0.02;
        inbox[1].clear();
        // The channel is drawn as well, so messages also come over the one that they are not meant
        // for.
        rooms.Receive(2, random() % 2 ? kReliable : kUnreliable, bytes);
        // Whatever still reaches the master must carry the real sender's number and concern only
        // that player's own views or properties.
        for (const Sent& sent : inbox[1]) {
            PacketReader reader(std::string_view(sent.bytes).substr(1));
            switch (sent.Kind()) {
                case Op::Streamed:
                case Op::Called: {
                    const ViewMessage message = DecodeViewMessage(sent.Kind(), reader);
                    EXPECT_EQ(message.sender, other.actor);
                    EXPECT_EQ(OwnerOfView(message.view), other.actor);
                    break;
                }
                case Op::Instantiated:
                    EXPECT_EQ(OwnerOfView(DecodeInstantiation(reader, true).view), other.actor);
                    break;
                case Op::PropertiesChanged: EXPECT_EQ(reader.U16(), other.actor); break;
                default: ADD_FAILURE() << "the master was sent message " << int(sent.Kind());
            }
        }
    }
    EXPECT_EQ(rooms.RoomCount(), 1u);
    EXPECT_EQ(rooms.PlayerCount(), 2u);
    // More than half of the messages must have been dropped, which shows that the changes did hit
    // the decoder and the checks behind it.
    EXPECT_GT(rooms.Dropped(), 10000u);
    EXPECT_TRUE(kicked.empty());
    inbox.clear();
    Stream(1, master.actor * kViewsPerActor + 1);
    EXPECT_EQ(inbox[2].size(), 1u) << "the room still works";
}

}  // namespace
}  // namespace vq::server
