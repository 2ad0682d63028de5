#include <deque>
#include <random>
#include <thread>

#include "game/multiplayer/pn_horse.h"
#include "game/shell/game_manager.h"
#include "protocol/realtime/token.h"
#include "support/relay_bot.h"
#include "support/rider.h"
#include "support/test_cloud.h"

namespace vq {
namespace {

constexpr double kDelay = 0.1;
constexpr double kLoss = 0.05;
constexpr float kWarmUp = 3;
constexpr float kRide = 60;

/// A rate of state updates a second, and what a remote copy of a galloping horse made of it.
struct Smoothness {
    int snaps = 0;
    double meanLag = 0;  ///< Metres between the copy and where the horse was 100 ms before.
};

/// The player gallops the winter field; another player, through 100 ms of delay and 5% loss, streams the same
/// updates back as its own horse, whose copy here is what the others see of a galloping horse.
Smoothness Measure(float rate) {
    Game game({.scene = "winter"});
    RealtimeClient::Current().settings.sendRate = rate;
    Rider rider(game);
    game.Click("Together button");
    game.Play(0.5f);
    game.Click("Ride online");
    EXPECT_TRUE(game.PlayUntil([] { return PnPlayer::localplayer != nullptr; }));

    const TestPlayer player = NewPlayer(game.GetService());
    const auto pass = player.Call(ServiceCalls::GetRealtimeToken, GetRealtimeTokenRequest{"vosqueth"});
    RelayBot echo("127.0.0.1", uint16_t(pass->RelayPort), {"vosqueth", "18", player.id, pass->Token, "Echo"}, 2);
    std::deque<std::pair<double, std::vector<relay::Value>>> late;
    std::mt19937 luck(7);
    echo.onState = [&](const relay::ViewMessage& message, size_t) {
        if (std::uniform_real_distribution<>(0, 1)(luck) >= kLoss)
            late.emplace_back(Time::Now() + kDelay, message.values);
    };
    EXPECT_TRUE(game.PlayUntil([&] { return echo.Poll(), echo.InRoom(); }));
    echo.Instantiate("multiplayer/horse", {398, 25, 224});

    const std::vector<Vec3> laps = {{404, 0, 300}, {330, 0, 310}, {300, 0, 250}, {380, 0, 236}};
    std::deque<Vec3> truth;  ///< Where the player's horse was in recent frames.
    double lag = 0;
    int frames = 0;
    for (int frame = 0; frame < int((kWarmUp + kRide) * 60); ++frame) {
        const Vec3& goal = laps[size_t(frame / 240) % laps.size()];
        rider.SteerTowards(goal);
        game.Step();
        // Slow enough that the relay's own delay is small beside the one simulated here.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        echo.Poll();
        while (!late.empty() && late.front().first <= Time::Now()) {
            echo.Stream(late.front().second);
            late.pop_front();
        }
        truth.push_back(rider.Position());
        if (truth.size() > 7) truth.pop_front();
        if (frame == int(kWarmUp * 60)) PnHorse::snaps = 0;
        const PnHorse* copy = nullptr;
        for (PnHorse* horse : FindComponents<PnHorse>()) {
            if (!horse->local && horse->tm) copy = horse;
        }
        if (copy && frame > kWarmUp * 60) {
            lag += Length(Flat(copy->Object().Position() - truth.front()));
            ++frames;
        }
    }
    EXPECT_GT(frames, 0) << "the copy never came";
    return {PnHorse::snaps, frames ? lag / frames : 0};
}

class GallopingCopy : public testing::TestWithParam<float> {};

TEST_P(GallopingCopy, RarelyJumpsThroughDelayAndLoss) {
    const Smoothness seen = Measure(GetParam());
    RecordProperty("snaps_per_minute", seen.snaps);
    RecordProperty("mean_lag_cm", int(seen.meanLag * 100));
    std::printf("%.0f updates a second: %d snaps in a minute, %.2f m behind on average\n", GetParam(), seen.snaps,
                seen.meanLag);
    if (GetParam() >= RealtimeClient::Settings().sendRate) {
        EXPECT_LE(seen.snaps, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, GallopingCopy, testing::Values(10.0f, 20.0f, 30.0f),
                         [](const auto& info) { return std::to_string(int(info.param)) + "PerSecond"; });

}  // namespace
}  // namespace vq
