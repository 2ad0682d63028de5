#pragma once

#include <functional>
#include <string>
#include <string_view>

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace vq {

/// One line to a room relay, as messages on its two channels. Used by one thread at a time.
class RelayConnection {
public:
    enum class Happening { Connected, Received, Lost };
    using Handler = std::function<void(Happening, std::string_view bytes)>;

    /// Starts to connect; `Failed` tells at once when it cannot even try.
    RelayConnection(const std::string& host, uint16_t port);
    ~RelayConnection();
    RelayConnection(const RelayConnection&) = delete;

    bool Failed() const { return peer_ == nullptr; }
    /// `relay::kReliable` arrives in order; `relay::kUnreliable` may not arrive, and only the newest counts.
    void Send(uint8_t channel, std::string_view bytes);
    /// Hands on what has happened, waiting up to `waitMilliseconds` for the first, and sends what is queued.
    void Poll(const Handler& handle, int waitMilliseconds = 0);
    /// Lets go at once, telling the relay.
    void Close();

private:
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
};

}  // namespace vq
