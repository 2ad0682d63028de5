#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "bench.h"
#include "engine/render/quality.h"
#include "ride.h"

namespace vq {
namespace {

/// The peer is another game of Debian's on the same rasteriser, driving a race by itself for this many seconds.
constexpr const char* kPeer = "/usr/games/supertuxkart";
constexpr const char* kVirtualDisplay = "/usr/bin/xvfb-run";
constexpr int kPeerSeconds = 20;
/// What the peer prints at the end of its race.
constexpr std::string_view kAverageMark = "Average FPS: ";

/// Everything that a command printed.
std::string OutputOf(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
        pclose(pipe);
    }
    return output;
}

/// The peer's mean frame in milliseconds, at 1280×720 with shadows and dynamic lights off; none when it did not finish.
/// It keeps its settings and its cache of textures in a folder of its own, so that only its first run is slow.
std::optional<double> PeerFrameMilliseconds() {
    const Path home = CacheFolder() / "peer";
    std::filesystem::create_directories(home);
    const std::string output = OutputOf(fmt::format(
        "HOME='{}' {} -a -s '-screen 0 1280x720x24' {} -N --track=lighthouse --numkarts=4 --profile-time={} "
        "--screensize=1280x720 --shadows=0 --disable-dynamic-lights 2>&1",
        home.string(), kVirtualDisplay, kPeer, kPeerSeconds));
    const size_t mark = output.rfind(kAverageMark);
    if (mark == std::string::npos) return std::nullopt;
    const double framesPerSecond = std::strtod(output.c_str() + mark + kAverageMark.size(), nullptr);
    if (framesPerSecond <= 0) return std::nullopt;
    return 1000 / framesPerSecond;
}

/// The peer takes a few minutes to load its race, and more the first time.
const Bench peer({"peer_ratio"}, [] {
    if (!std::filesystem::exists(kPeer) || !std::filesystem::exists(kVirtualDisplay)) {
        return Log::Info("peer_ratio needs the packages supertuxkart and xvfb");
    }
    const std::optional<double> theirs = PeerFrameMilliseconds();
    if (!theirs) return Log::Error("the peer did not finish its race");
    const double ours = MeanDrawnFrame(kIsland, Quality::kDefaultLevel);
    Log::Info("the peer's frame takes {:.1f} ms, ours {:.1f} ms", *theirs, ours);
    Report("peer_ratio", *theirs / ours);
});

}  // namespace
}  // namespace vq
