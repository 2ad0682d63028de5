#pragma once

#include "protocol/realtime/messages.h"
#include "services/realtime/relay_connection.h"

namespace vq {

/// A player with no game: it joins a room of an area through the relay, may instantiate a horse and stream its
/// state, and hears what the others stream.
class RelayBot {
public:
    RelayBot(const std::string& host, uint16_t port, relay::Hello hello, int level);

    void Poll(int waitMilliseconds = 0);
    bool InRoom() const { return actor_ != 0; }
    bool IsLost() const { return lost_; }
    int Actor() const { return actor_; }
    uint32_t View() const { return uint32_t(actor_) * relay::kViewsPerActor + 1; }

    void Instantiate(const std::string& prefab, relay::Vector3 position);
    void Stream(const std::vector<relay::Value>& values);

    /// Each state update that it is sent, with its size on the wire.
    std::function<void(const relay::ViewMessage&, size_t bytes)> onState;

private:
    void Handle(std::string_view bytes);

    RelayConnection connection_;
    relay::Hello hello_;
    int level_;
    int actor_ = 0;
    bool lost_ = false;
};

}  // namespace vq
