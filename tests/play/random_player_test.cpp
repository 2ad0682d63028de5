/*
 * Drives a signed-in game with random input for a given number of frames while a second player
 * acts beside it, then prints what happened and checks that nothing kept growing. PlayAtRandom
 * holds the whole run, and its order matters: the tour and the random play come first, then the
 * rest in the still lobby, and only then the figures that these have gathered. The short test has
 * fixed arguments, while the long one can take its seed and length from the environment.
 */
#include <fmt/ranges.h>

#include "support/online_game.h"
#include "support/random_player.h"
#include "support/second_player.h"

namespace vq {
namespace {

/// The scenes that a player reaches from the menus.
const std::vector<std::string> kGameScenes = {"signin", "island", "winter", "lava", "lobby"};
/// The samples, which are opened by name and left by closing the window.
const std::vector<std::string> kSamples = {"garage",       "verlet_chain",        "verlet_cloth",
                                           "render_scale", "offscreen_particles", "camera_hooks",
                                           "scene_sunset", "scene_winter",        "scene_candle_room"};

// An unset variable gives the fallback. One that is set must start with a number in the range of
// int, since std::stoi throws otherwise, and that includes a variable set to nothing.
int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

template <class Map>
std::string Tally(const Map& counts) {
    // Counts of 2 for "a" and 1 for "b" become "a 2, b 1"; an empty map gives an empty string.
    std::vector<std::string> entries;
    for (const auto& [name, count] : counts) entries.push_back(fmt::format("{} {}", name, count));
    return fmt::format("{}", fmt::join(entries, ", "));
}

void PlayAtRandom(uint32_t seed, int frames, int framesPerScene) {
    SignedInGame game(Transport::Embedded, {.scene = "island", .size = {960, 540}});
    std::vector<std::string> scenes = kGameScenes;
    scenes.insert(scenes.end(), kSamples.begin(), kSamples.end());
    // Declared before the player, whose meanwhile callback holds a reference to it, so that it is
    // destroyed after the player.
    SecondPlayer wren(game.NewPlayer(), game.NewOperator(), game.Self().id, {.seed = seed});
    RandomPlayer player(game, {.seed = seed,
                               .scenes = scenes,
                               .ends = kSamples,
                               .framesPerScene = framesPerScene,
                               .line = {.seed = seed},
                               .meanwhile = [&] { wren.Step(); }});
    player.Tour(30);
    player.Play(frames);
    player.RestInWindowScene();
    // Without this check a run that never rested would print no rest lines and still pass.
    EXPECT_FALSE(player.Rests().empty()) << "the still lobby was never counted";
    fmt::print("{} scene changes; {} answers late and {} failed\n", player.SceneChanges(), player.Line().LateCount(),
               player.Line().FailedCount());
    fmt::print("windows opened: {}\n", Tally(player.WindowsOpened()));
    fmt::print("the second player's acts taken: {}; refused {}\n", Tally(wren.Taken()), wren.Refused());
    fmt::print("calls of the still lobby before any window: {}\n", Tally(player.OwnCalls()));
    for (const RandomPlayer::Rest& rest : player.Rests())
        fmt::print("rest at frame {}: {}\n", rest.frame, Tally(rest.calls));
    for (const RandomPlayer::Census& census : player.Censuses()) {
        fmt::print("{:4} {:20} objects {:6} GL {}\n", census.sceneChange, census.scene, census.objects,
                   fmt::join(census.glObjects, " "));
    }
    // Comes after the printing, so that the table of censuses is already in the output when growth
    // is reported.
    player.ExpectNoGrowth(20);
}

TEST(RandomPlayer, FindsNoDeadEndAndLeavesNothingBehind) {
    PlayAtRandom(7, 2000, 100);
}

// The long run, for a sanitised build (./test.sh --sanitize, with the environment that it sets):
// VOSQUETH_RANDOM_SEED=3 VOSQUETH_RANDOM_FRAMES=100000 build-sanitize/bin/vosqueth-tests
// --gtest_also_run_disabled_tests --gtest_filter='*LongRun'. 100,000 frames take some twenty minutes.
TEST(RandomPlayer, DISABLED_LongRun) {
    PlayAtRandom(FromEnvironment("VOSQUETH_RANDOM_SEED", 1), FromEnvironment("VOSQUETH_RANDOM_FRAMES", 100000), 500);
}

}  // namespace
}  // namespace vq
