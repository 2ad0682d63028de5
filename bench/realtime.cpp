/*
 * Measures the realtime relay and the game in a full room. The first bench streams from 500 bots
 * through a relay of its own and takes the delay from a time carried inside the updates. The
 * second sends a real game online beside nine bots, and reports the processor time of its
 * simulated frames and the largest update that a bot received.
 */
#include "bench.h"
#include "engine/render/quality.h"
#include "game/multiplayer/pn_player.h"
#include "protocol/realtime/token.h"
#include "ride.h"
#include "server/relay/relay.h"
#include "support/relay_bot.h"
#include "support/test_cloud.h"

namespace vq {
namespace {

using namespace relay;

constexpr int kRooms = 50, kPerRoom = 10;
constexpr double kUpdateInterval = 0.1;
constexpr double kStreamSeconds = 5;

/// A galloping horse's update, as a horse's stream has it, with the time that it was sent in place of x.
std::vector<Value> Update(int32_t x, int32_t z) {
    // The casts matter: a value keeps the type it was made with, and the receiver reads the first
    // one back as an int32_t.
    return {x, int32_t(120), z, int16_t(9000), uint8_t(0), uint8_t(0), uint8_t(30), uint8_t(1), false};
}

const Bench relayLatency({"relay_p99_ms"}, [] {
    // Every bot is on this machine's one address.
    server::Relay relay({.maxPeers = kRooms * kPerRoom + 10,
                         .rooms = {.peersPerAddress = kRooms * kPerRoom + 10},
                         .verify = [](auto&, auto&, auto&) { return true; }});
    const double start = WallMilliseconds();
    // Declared before the bots, whose callbacks write to it, so that it outlives them.
    std::vector<double> latencies;
    std::vector<std::unique_ptr<RelayBot>> bots;
    // The last argument puts bots 0 to 9 in area 1, 10 to 19 in area 2 and so on up to area 50.
    for (int i = 0; i < kRooms * kPerRoom; ++i) {
        bots.push_back(std::make_unique<RelayBot>("127.0.0.1", relay.Port(),
                                                  Hello{"vosqueth", "18", "bot" + std::to_string(i), "-", "Bot"},
                                                  1 + i / kPerRoom));
        // One at a time, so that each area's players meet in one room.
        while (!bots.back()->InRoom()) {
            // The bots already in their rooms are polled too, so that they are not neglected while
            // the others join.
            for (auto& bot : bots) bot->Poll();
            if (bots.back()->IsLost()) throw std::runtime_error("a bot was refused");
        }
        bots.back()->onState = [&](const ViewMessage& message, size_t) {
            // The time travels as whole microseconds since `start`: an update sent at 2,500.25 ms
            // carries 2500250, and one received at 2,503.75 ms was 3.5 ms on its way. An int32_t
            // holds about 35 minutes of this, far more than the run needs.
            const int32_t sent = std::get<int32_t>(message.values.at(0));
            latencies.push_back((WallMilliseconds() - start) - sent / 1000.0);
        };
    }
    std::vector<double> next(bots.size());
    const double began = WallMilliseconds();
    // Spreads the first updates over one interval, 0.2 ms apart, so that the relay gets a steady
    // flow and not 500 at once.
    for (size_t i = 0; i < bots.size(); ++i) next[i] = began + 1000 * kUpdateInterval * double(i) / double(bots.size());
    while (WallMilliseconds() - began < 1000 * kStreamSeconds) {
        for (size_t i = 0; i < bots.size(); ++i) {
            if (const double now = WallMilliseconds(); now >= next[i]) {
                bots[i]->Stream(Update(int32_t((now - start) * 1000), 0));
                // Counted from the time it was due and not from now, so a late update does not
                // lower the rate.
                next[i] += 1000 * kUpdateInterval;
            }
            bots[i]->Poll();
        }
    }
    Report("relay_p99_ms", Percentile(latencies, 0.99));
});

/// Nine players of the island who gallop round the start in circles.
struct Riders {
    std::vector<std::unique_ptr<RelayBot>> bots;
    size_t largestUpdate = 0;

    explicit Riders(Game& game) {
        // One fewer than a room holds, which leaves the tenth place to the game's own player.
        for (int i = 0; i < kPerRoom - 1; ++i) {
            const TestPlayer player = NewPlayer(game.GetService());
            const auto pass = player.Call(ServiceCalls::GetRealtimeToken, GetRealtimeTokenRequest{"vosqueth"});
            bots.push_back(std::make_unique<RelayBot>("127.0.0.1", uint16_t(pass->RelayPort),
                                                      Hello{"vosqueth", "18", player.id, pass->Token, "Rider"}, 1));
            // The callback keeps `this`, so the object must not be moved once built; the bench
            // holds it by pointer.
            bots.back()->onState = [this](const ViewMessage&, size_t bytes) {
                largestUpdate = std::max(largestUpdate, bytes);
            };
            while (!bots.back()->InRoom() && !bots.back()->IsLost()) {
                game.Step();
                for (auto& bot : bots) bot->Poll(1);
            }
            bots.back()->Instantiate("multiplayer/horse", {140.0f + float(i) * 3, 2, -320});
        }
    }

    void Step(int frame) {
        const float seconds = float(frame) / 60;
        for (size_t i = 0; i < bots.size(); ++i) {
            // Every third frame makes 20 updates a second. The riders go at 12 units a second
            // round a circle of radius 20, or 0.6 radians a second, one radian apart from each
            // other. Positions are sent in hundredths, so x 140 goes out as 14000.
            if (frame % 3 == 0) {
                const float angle = seconds * 12 / 20 + float(i);
                bots[i]->Stream(
                    Update(int32_t(100 * (140 + 20 * std::cos(angle))), int32_t(100 * (-320 + 20 * std::sin(angle)))));
            }
            bots[i]->Poll();
        }
    }
};

const Bench roomSimulated({"sim_room_ms", "update_bytes"}, [] {
    std::vector<double> times;
    std::unique_ptr<Riders> riders;
    // The second callback brings the player online and creates `riders`, which the first uses
    // without a check, so it has to run before the first frame.
    Ride(
        kIsland, Quality::kDefaultLevel,
        [&](Game& game, int frame) {
            // The bots move before the clock is read, which keeps their own cost out of the
            // frame's time.
            riders->Step(frame);
            const double start = ThreadMilliseconds();
            game.Step();
            times.push_back(ThreadMilliseconds() - start);
        },
        [&](Game& game) {
            game.Click("Together button");
            game.Play(0.5f);
            game.Click("Ride online");
            if (!game.PlayUntil([] { return PnPlayer::localplayer != nullptr; }, 10))
                throw std::runtime_error("the rider never went online");
            riders = std::make_unique<Riders>(game);
        });
    Report("sim_room_ms", Mean(times));
    Report("update_bytes", double(riders->largestUpdate));
});

}  // namespace
}  // namespace vq
