/*
 * Keeps one outgoing ENet connection and turns its events into handler calls. The constructor only
 * starts the attempt; success, data and loss come out of later `Poll` calls, which also push
 * queued packets out. `peer_` carries the state: it is null after a failed start, a loss or
 * `Close`, and `Send` then does nothing. `host_` outlives the peer and goes in the destructor.
 */
#include "services/realtime/relay_connection.h"

#include <enet/enet.h>

#include <cstdlib>
#include <mutex>
#include <utility>

#include "protocol/realtime/messages.h"

namespace vq {
namespace {

void StartEnet() {
    // ENet is set up once per process, however many connections are made, and is shut down at exit
    // only if the setup worked.
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() == 0) std::atexit(enet_deinitialize);
    });
}

}  // namespace

RelayConnection::RelayConnection(const std::string& host, uint16_t port) {
    StartEnet();
    ENetAddress address{};
    if (port == 0 || enet_address_set_host(&address, host.c_str()) != 0) return;
    address.port = port;
    host_ = enet_host_create(nullptr, 1, relay::kChannelCount, 0, 0);
    if (!host_) return;
    peer_ = enet_host_connect(host_, &address, relay::kChannelCount, 0);
    if (peer_) enet_peer_timeout(peer_, 0, 4000, 8000);
}

RelayConnection::~RelayConnection() {
    if (host_) enet_host_destroy(host_);
}

void RelayConnection::Send(uint8_t channel, std::string_view bytes) {
    if (!peer_) return;
    const enet_uint32 flags = channel == relay::kReliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    // Refused while the connection is not yet made or already closing, and then still ours to free.
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (enet_peer_send(peer_, channel, packet) < 0 && packet->referenceCount == 0) enet_packet_destroy(packet);
}

void RelayConnection::Poll(const Handler& handle, int waitMilliseconds) {
    if (!host_) return;
    ENetEvent event;
    // Only the first call may wait; the rest take what has already come in. `peer_` is tested
    // again each round because the handler may call `Close`.
    for (int got = enet_host_service(host_, &event, enet_uint32(waitMilliseconds)); got > 0 && peer_;
         got = enet_host_check_events(host_, &event)) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: handle(Happening::Connected, {}); break;
            case ENET_EVENT_TYPE_RECEIVE: {
                // Copied so that the packet can be freed before the handler runs. The handler's
                // view ends with the call.
                const std::string bytes(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
                enet_packet_destroy(event.packet);
                handle(Happening::Received, bytes);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT:
                // Cleared first, so that `Failed` is already true inside the handler.
                peer_ = nullptr;
                handle(Happening::Lost, {});
                return;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
    if (host_) enet_host_flush(host_);
}

void RelayConnection::Close() {
    // ENet raises no disconnect event for this, so the handler hears no `Lost` after our own
    // `Close`.
    if (peer_) enet_peer_disconnect_now(std::exchange(peer_, nullptr), 0);
    if (host_) enet_host_flush(host_);
}

}  // namespace vq
