/*
 * Takes one relay connection through joining a room, then sends and hears view messages on it. The
 * joining advances only inside `Poll`: connecting sends the hello, and each answer that `Handle`
 * reads sends the next request, until a Joined message gives the actor number. Poll until `InRoom`
 * before calling `Instantiate` or `Stream`, as both name their view by that number.
 */
#include "support/relay_bot.h"

namespace vq {

using namespace relay;

RelayBot::RelayBot(const std::string& host, uint16_t port, Hello hello, int level)
    : connection_(host, port), hello_(std::move(hello)), level_(level) {}

void RelayBot::Poll(int waitMilliseconds) {
    connection_.Poll(
        [this](RelayConnection::Happening happening, std::string_view bytes) {
            switch (happening) {
                case RelayConnection::Happening::Connected: connection_.Send(kReliable, Encode(hello_)); break;
                case RelayConnection::Happening::Received: Handle(bytes); break;
                case RelayConnection::Happening::Lost: lost_ = true; break;
            }
        },
        waitMilliseconds);
}

void RelayBot::Handle(std::string_view bytes) {
    PacketReader reader(bytes);
    const Properties area{{"levelIndex", int32_t(level_)}};
    switch (const auto op = Op(reader.U8())) {
        case Op::Welcome: return connection_.Send(kReliable, Encode(JoinRandom{area, 10}));
        // A failed random join is answered by creating a room with the same `levelIndex` as was
        // asked for.
        case Op::JoinFailed: return connection_.Send(kReliable, Encode(CreateRoom{10, area, {"levelIndex"}}));
        case Op::Joined: actor_ = DecodeJoined(reader).actor; return;
        case Op::Streamed:
            // Without a listener the message is not even decoded. The size is that of the whole
            // packet, op byte included.
            if (onState) onState(DecodeViewMessage(op, reader), bytes.size());
            return;
        default: return;
    }
}

void RelayBot::Instantiate(const std::string& prefab, Vector3 position) {
    // Before Joined has been read the actor is 0, and `View()` would be 0 * kViewsPerActor + 1 = 1
    // for whichever bot asks.
    connection_.Send(kReliable, Encode(Op::Instantiate, Instantiation{0, View(), prefab, position}));
}

void RelayBot::Stream(const std::vector<Value>& values) {
    connection_.Send(kUnreliable, Encode(Op::Stream, ViewMessage{0, View(), {}, values}));
}

}  // namespace vq
