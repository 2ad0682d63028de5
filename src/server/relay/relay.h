#pragma once

#include <atomic>
#include <thread>

#include "server/relay/rooms.h"

typedef struct _ENetHost ENetHost;

namespace vq::server {

/// The rooms on a UDP port, served by a thread of their own.
class Relay {
public:
    struct Settings {
        std::string host = "127.0.0.1";
        uint16_t port = 0;  ///< 0 takes any free one.
        /// Peers at once, the most that the network library can number. Idle ones make way, see `Rooms::Settings`.
        size_t maxPeers = 4095;
        Rooms::Settings rooms;
        /// Runs on the relay's thread.
        decltype(Rooms::Outside::verify) verify;
    };

    /// Listens at once. Throws when it cannot.
    explicit Relay(Settings settings);
    ~Relay();
    Relay(const Relay&) = delete;

    uint16_t Port() const { return port_; }

private:
    void Serve();

    ENetHost* host_ = nullptr;
    uint16_t port_ = 0;
    std::unique_ptr<Rooms> rooms_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace vq::server
