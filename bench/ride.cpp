#include <fmt/format.h>
#include <sys/resource.h>

#include <numeric>

#include "bench.h"
#include "engine/render/frame_profile.h"
#include "engine/render/quality.h"
#include "ride.h"
#include "support/process.h"
#include "support/rider.h"

namespace vq {
namespace {

/// From the start through the meadow and round the pond, then down the river and into the shallows of the bay.
constexpr Vec3 kIslandRoute[] = {{131, 0, -290}, {100, 0, -258}, {62, 0, -232}, {42, 0, -185}, {32, 0, -140},
                                 {40, 0, -112},  {62, 0, -100},  {90, 0, -86},  {104, 0, -50}, {80, 0, 5},
                                 {35, 0, 55},    {8, 0, 100},    {-30, 0, 112}, {35, 0, 55},   {80, 0, 5},
                                 {104, 0, -50},  {145, 0, -55},  {180, 0, -75}, {290, 0, -115}};
/// Past the hut, over the lake, round to the hilltop and down the chute.
constexpr Vec3 kWinterRoute[] = {{404, 0, 300}, {410, 0, 375}, {402, 0, 320}, {330, 0, 310},
                                 {240, 0, 335}, {180, 0, 400}, {185, 0, 480}, {225, 0, 520},
                                 {255, 0, 501}, {290, 0, 490}, {312, 0, 455}, {345, 0, 404}};
constexpr int kLongestRide = 60 * 180;
/// Only some frames are drawn, a few in a row, of which the first pays for catching up and is not counted.
constexpr int kSampleEvery = 120;
constexpr int kSampleLength = 5;

}  // namespace

const Course kIsland{"island", kIslandRoute}, kWinter{"winter", kWinterRoute};

double Mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
}

void Ride(Course course, int quality, const std::function<void(Game&, int frame)>& step,
          const std::function<void(Game&)>& before, Int2 size) {
    Game game({.scene = course.scene, .size = size});
    Rider rider(game);
    if (before) before(game);
    Quality::SetLevel(quality);
    int frame = 0;
    for (const Vec3 point : course.route) {
        for (; rider.DistanceTo(point) > 5; ++frame) {
            if (frame == kLongestRide) throw std::runtime_error("the ride did not reach its end");
            rider.SteerTowards(point);
            step(game, frame);
        }
    }
}

double MeanDrawnFrame(Course course, int quality, Int2 size, bool profiled) {
    std::vector<double> samples;
    Ride(
        course, quality,
        [&](Game& game, int frame) {
            const int place = frame % kSampleEvery;
            const bool counted = place > 0 && place < kSampleLength;
            game.GetEngine().drawing = place < kSampleLength;
            if (profiled) FrameProfile::Enable(counted);
            const double start = WallMilliseconds();
            game.Step();
            if (counted) samples.push_back(WallMilliseconds() - start);
        },
        {}, size);
    FrameProfile::Enable(false);
    return Mean(samples);
}

namespace {

const Bench drawn({"frame_ms", "rss_mb"}, [] {
    Report("frame_ms", MeanDrawnFrame(kIsland, Quality::kDefaultLevel));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Report("rss_mb", double(usage.ru_maxrss) / 1024);
});

const Bench drawnLarge({"frame_1080_ms"}, [] {
    Report("frame_1080_ms", MeanDrawnFrame(kIsland, Quality::kDefaultLevel, {1920, 1080}));
});

/// Prints where the time of a drawn frame of the island's ride goes, as a table for docs/performance.md.
void PrintProfile(Int2 size, int quality = Quality::kDefaultLevel) {
    const double frame = MeanDrawnFrame(kIsland, quality, size, true);
    fmt::print(
        "| part | ms | game thread ms | triangles | pixels | draws | program changes |\n"
        "|---|---|---|---|---|---|---|\n");
    double parts = 0, submitted = 0, draws = 0, programChanges = 0;
    // A part that ran in some frames only is shared over all of them.
    const double frames = FrameProfile::Parts().front().frames;
    for (const FrameProfile::Part& part : FrameProfile::Parts()) {
        parts += part.milliseconds / frames;
        submitted += part.submitMilliseconds / frames;
        draws += part.draws / frames;
        programChanges += part.programChanges / frames;
        fmt::print("| {} | {:.2f} | {:.2f} | {:.0f} | {:.0f} | {:.1f} | {:.1f} |\n", part.name,
                   part.milliseconds / frames, part.submitMilliseconds / frames, part.triangles / frames,
                   part.pixels / frames, part.draws / frames, part.programChanges / frames);
    }
    fmt::print("| all parts | {:.2f} | {:.2f} | | | {:.0f} | {:.0f} |\n| the frame, profiled | {:.2f} | | | | | |\n",
               parts, submitted, draws, programChanges, frame);
}

const Bench profile(
    {"profile"},
    [] {
        PrintProfile({1280, 720});
    },
    true);
const Bench profileLarge(
    {"profile_1080"},
    [] {
        PrintProfile({1920, 1080});
    },
    true);
const Bench profileLow(
    {"profile_low"},
    [] {
        PrintProfile({1280, 720}, 0);
    },
    true);

/// Saves a picture of the ride at every third sample into the folder that VOSQUETH_SHOTS names, so that a change to
/// drawing can be judged by eye from the same places before and after.
void SnapRide(Int2 size) {
    constexpr int kEvery = 3 * kSampleEvery;
    int shot = 0;
    Ride(
        kIsland, Quality::kDefaultLevel,
        [&](Game& game, int frame) {
            game.GetEngine().drawing = frame % kEvery < kSampleLength;
            if (frame % kEvery != kSampleLength - 1) return game.Step();
            game.Snap(fmt::format("ride_{}_{:02}", size.y, shot++));
        },
        {}, size);
}

const Bench shots(
    {"ride_shots"},
    [] {
        SnapRide({1280, 720});
    },
    true);
const Bench shotsLarge(
    {"ride_shots_1080"},
    [] {
        SnapRide({1920, 1080});
    },
    true);

const Bench drawnLow({"frame_low_ms"}, [] { Report("frame_low_ms", MeanDrawnFrame(kIsland, 0)); });

const Bench drawnWinter({"frame_winter_ms"},
                        [] { Report("frame_winter_ms", MeanDrawnFrame(kWinter, Quality::kDefaultLevel)); });

const Bench simulated({"sim_ms", "frame_allocs"}, [] {
    std::vector<double> times, allocations;
    Ride(kIsland, Quality::kDefaultLevel, [&](Game& game, int) {
        const size_t allocated = AllocationCount();
        const double start = ThreadMilliseconds();
        game.Step();
        const double took = ThreadMilliseconds() - start;
        allocations.push_back(double(AllocationCount() - allocated));
        times.push_back(took);
    });
    Report("sim_ms", Mean(times));
    Report("frame_allocs", Percentile(allocations, 0.5));
});

const Bench start({"start_s"}, [] {
    const TemporaryFolder folder;
    const auto run = [&] {
        const double began = WallMilliseconds();
        const ProgramResult result =
            RunProgram("vosqueth", {"--headless", "--data-dir", folder.Get(), "--scene=island", "--frames=1"});
        if (result.exitCode != 0) throw std::runtime_error(result.output);
        return (WallMilliseconds() - began) / 1000;
    };
    run();
    Report("start_s", run());
});

}  // namespace
}  // namespace vq
