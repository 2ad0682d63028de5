#include "server/relay/relay.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "base/error.h"
#include "base/log.h"

namespace vq::server {
namespace {

/// ENet is set up once for the process, however many relays and clients it has.
void StartEnet() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() != 0) throw std::runtime_error("the network library cannot start");
        std::atexit(enet_deinitialize);
    });
}

constexpr size_t kMaxPacketBytes = 4096;
constexpr int kSocketBufferBytes = 4 << 20;

}  // namespace

Relay::Relay(Settings settings) {
    StartEnet();
    ENetAddress address{};
    if (enet_address_set_host(&address, settings.host.c_str()) != 0)
        throw InputError("the relay cannot listen on '{}'", settings.host);
    address.port = settings.port;
    host_ = enet_host_create(&address, settings.maxPeers, relay::kChannelCount, 0, 0);
    if (!host_) throw InputError("the relay cannot listen on {}:{}", settings.host, settings.port);
    // Thousands of peers send their heartbeats in bursts: a buffer too small would drop a newcomer's connection with
    // them. The system caps the size at what it allows.
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
    host_->maximumPacketSize = kMaxPacketBytes;
    // The library then refuses the rest of an address's connections itself, before they cost a peer.
    host_->duplicatePeers = std::max<size_t>(1, settings.rooms.peersPerAddress);
    host_->maximumWaitingData = 64 * kMaxPacketBytes;
    port_ = host_->address.port;

    const auto start = std::chrono::steady_clock::now();
    Rooms::Outside outside{
        .send =
            [this](Rooms::PeerId id, uint8_t channel, std::string_view bytes) {
                ENetPeer* peer = &host_->peers[id - 1];
                const enet_uint32 flags = channel == relay::kReliable ? ENET_PACKET_FLAG_RELIABLE : 0;
                // A peer that is no longer connected refuses the packet, which is then still ours to free.
                ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
                if (enet_peer_send(peer, channel, packet) < 0 && packet->referenceCount == 0)
                    enet_packet_destroy(packet);
            },
        .disconnect = [this](Rooms::PeerId id) { enet_peer_disconnect_later(&host_->peers[id - 1], 0); },
        .verify = std::move(settings.verify),
        .now = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }};
    rooms_ = std::make_unique<Rooms>(settings.rooms, std::move(outside));
    thread_ = std::thread(&Relay::Serve, this);
}

Relay::~Relay() {
    stopping_ = true;
    thread_.join();
    enet_host_destroy(host_);
}

void Relay::Serve() {
    // A peer is known to the rooms by its place in the host's table, plus one.
    const auto idOf = [this](const ENetPeer* peer) { return Rooms::PeerId(peer - host_->peers + 1); };
    auto lastTick = std::chrono::steady_clock::now();
    while (!stopping_) {
        ENetEvent event;
        int got = enet_host_service(host_, &event, 5);
        for (; got > 0; got = enet_host_check_events(host_, &event)) {
            try {
                switch (event.type) {
                    case ENET_EVENT_TYPE_CONNECT:
                        enet_peer_timeout(event.peer, 0, 4000, 8000);
                        rooms_->Connect(idOf(event.peer), event.peer->address.host);
                        break;
                    case ENET_EVENT_TYPE_RECEIVE:
                        rooms_->Receive(idOf(event.peer), event.channelID,
                                        {reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
                        enet_packet_destroy(event.packet);
                        break;
                    case ENET_EVENT_TYPE_DISCONNECT: rooms_->Disconnect(idOf(event.peer)); break;
                    case ENET_EVENT_TYPE_NONE: break;
                }
            } catch (const std::exception& error) {
                Log::Error("The relay dropped a message: {}", error.what());
            }
        }
        if (const auto now = std::chrono::steady_clock::now(); now - lastTick > std::chrono::seconds(1)) {
            lastTick = now;
            rooms_->Tick();
        }
        enet_host_flush(host_);
    }
}

}  // namespace vq::server
