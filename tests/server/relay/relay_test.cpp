/*
 * Runs a real relay over loopback and checks that a crowd of idle players and a steady flood of
 * refused logins do not delay one more player. Client hosts at many 127.0.x.x addresses connect,
 * say hello and note who was welcomed. Nothing here runs in the background on the client side: a
 * host sends, receives and reconnects only while the test calls its `Serve`. The idle crowd
 * therefore has to be in first, then the flood starts, and both are kept going while the newcomer
 * waits.
 */
#include "server/relay/relay.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "server/cloud/accounts/realtime_tokens.h"
#include "server/cloud/accounts/tickets.h"

namespace vq::server {
namespace {

using namespace relay;
using std::chrono::steady_clock;

/// Peers of the relay on this machine, from one loopback address: a client host of their own.
class Peers {
public:
    // The local port stays 0, so the system picks a free one and many hosts can live side by side.
    // The host has 64 peer slots, which bounds how many connections one `Peers` can hold.
    Peers(uint16_t port, const char* from) {
        ENetAddress local{};
        enet_address_set_host(&local, from);
        host_ = enet_host_create(&local, 64, kChannelCount, 0, 0);
        enet_address_set_host(&relay_, "127.0.0.1");
        relay_.port = port;
    }
    ~Peers() { enet_host_destroy(host_); }

    /// `hello` is said as soon as it is connected; `again` has the peer connect anew when the relay lets it go.
    ENetPeer* Connect(std::string hello, bool again = false) {
        ENetPeer* peer = enet_host_connect(host_, &relay_, kChannelCount, 0);
        if (peer) hellos_[peer] = {std::move(hello), again};
        return peer;
    }
    // Handles whatever is ready without waiting. The first call does the socket work, and the
    // following ones only take events that are already queued, so a busy host cannot hold up the
    // others served in the same loop.
    void Serve() {
        ENetEvent event;
        for (int got = enet_host_service(host_, &event, 0); got > 0; got = enet_host_check_events(host_, &event)) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT: {
                    const std::string& hello = hellos_[event.peer].first;
                    enet_peer_send(event.peer, kReliable,
                                   enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE));
                    break;
                }
                case ENET_EVENT_TYPE_RECEIVE:
                    if (event.packet->dataLength && Op(event.packet->data[0]) == Op::Welcome)
                        welcomed_.insert(event.peer);
                    // A received packet belongs to the receiver, unlike a sent one, which ENet
                    // frees itself.
                    enet_packet_destroy(event.packet);
                    break;
                case ENET_EVENT_TYPE_DISCONNECT: {
                    welcomed_.erase(event.peer);
                    // The entry is moved out and erased before connecting again, because ENet
                    // reuses its peer slots: the new connection may get the same pointer, and a
                    // later erase would remove its fresh hello.
                    auto [hello, again] = std::move(hellos_[event.peer]);
                    hellos_.erase(event.peer);
                    if (again) {
                        ++refused_;
                        Connect(std::move(hello), true);
                    }
                    break;
                }
                default: break;
            }
        }
    }
    bool IsWelcomed(ENetPeer* peer) const { return welcomed_.contains(peer); }
    size_t Welcomed() const { return welcomed_.size(); }
    int Refused() const { return refused_; }

private:
    ENetHost* host_;
    ENetAddress relay_{};
    std::map<ENetPeer*, std::pair<std::string, bool>> hellos_;
    std::set<ENetPeer*> welcomed_;
    int refused_ = 0;
};

TEST(Relay, IdlePlayersAndAFloodOfBadPassesLeaveANewPlayerGettingInAtOnce) {
    const RealtimePasses passes;
    const Date later = Clock::System().Now() + std::chrono::hours(1);
    const auto hello = [](int player, std::string pass) {
        return Encode(Hello{"vosqueth", "18", "p" + std::to_string(player), std::move(pass), "Rider"});
    };
    constexpr int kIdle = 2000, kIdlePerAddress = 20, kFlooders = 64;
    for (int player = 0; player <= kIdle; ++player) {
        const std::string pass = "pass-" + std::to_string(player);
        passes.Add(Fingerprint(pass), "p" + std::to_string(player), "vosqueth", later);
    }
    // The callback refers to `passes`, which is declared earlier and so outlives the relay.
    const Relay relay({.verify = [&](const std::string& user, const std::string& app, const std::string& token) {
        return passes.Redeem(user, app, token, Clock::System().Now());
    }});

    std::vector<std::unique_ptr<Peers>> hosts;
    const auto serveAll = [&] {
        for (const auto& host : hosts) host->Serve();
    };
    const auto welcomed = [&] {
        size_t count = 0;
        for (const auto& host : hosts) count += host->Welcomed();
        return count;
    };
    for (int player = 1; player <= kIdle; ++player) {
        if (player % kIdlePerAddress == 1) {
            const std::string address = fmt::format("127.0.{}.{}", 1 + player / 5000, 1 + player / kIdlePerAddress);
            hosts.push_back(std::make_unique<Peers>(relay.Port(), address.c_str()));
        }
        hosts.back()->Connect(hello(player, "pass-" + std::to_string(player)));
    }
    for (const auto deadline = steady_clock::now() + std::chrono::seconds(30);
         welcomed() < kIdle && steady_clock::now() < deadline;)
        serveAll();
    ASSERT_EQ(welcomed(), size_t(kIdle));

    // Each flooder has an address of its own, so that no cap on an address stops it.
    for (int flooder = 0; flooder < kFlooders; ++flooder) {
        hosts.push_back(std::make_unique<Peers>(relay.Port(), fmt::format("127.0.9.{}", 1 + flooder).c_str()));
        // All flooders claim to be player 1, who is already in. The last check of the test thus
        // also shows that a wrong pass does not push out the real owner.
        hosts.back()->Connect(hello(1, "a wrong pass"), /*again=*/true);
    }
    for (const auto end = steady_clock::now() + std::chrono::seconds(1); steady_clock::now() < end;) serveAll();

    Peers newcomer(relay.Port(), "127.0.10.1");
    ENetPeer* peer = newcomer.Connect(hello(0, "pass-0"));
    const auto start = steady_clock::now();
    while (!newcomer.IsWelcomed(peer) && steady_clock::now() - start < std::chrono::seconds(5)) {
        // The other hosts must be served here too. Otherwise the flood would pause during the
        // measurement, and the idle peers would stop acknowledging the relay's pings.
        serveAll();
        newcomer.Serve();
    }
    const double waited = std::chrono::duration<double>(steady_clock::now() - start).count();
    int refused = 0;
    for (const auto& host : hosts) refused += host->Refused();
    RecordProperty("newcomer_s", std::to_string(waited));
    RecordProperty("refused", std::to_string(refused));
    EXPECT_TRUE(newcomer.IsWelcomed(peer));
    EXPECT_LT(waited, 1.0) << "a new player gets in within a second";
    // More than 256 refusals means over four per flooder on average, so the short wait was
    // measured against a flood that really kept reconnecting.
    EXPECT_GT(refused, kFlooders * 4) << "the flood went on";
    EXPECT_EQ(welcomed(), size_t(kIdle)) << "the idle ones stay until their time is up";
}

}  // namespace
}  // namespace vq::server
