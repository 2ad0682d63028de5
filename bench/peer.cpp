#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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
constexpr int kPeerSeconds = 10;
/// Its run takes about seven minutes on eight busy cores, more the first time, and now and then it hangs.
constexpr int kPeerDeadlineSeconds = 20 * 60;
/// What the peer writes into its log at the end of its race.
constexpr std::string_view kAverageMark = "Average FPS: ";

/// The peer's log of its last run, which its settings' folder holds.
std::string PeerLog(const Path& home) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(home / ".config" / "supertuxkart", ignored)) {
        if (const auto log = ReadFile(entry.path() / "stdout.log"); log && log->find(kAverageMark) != log->npos)
            return *log;
    }
    return "";
}

/// The peer's mean frame in milliseconds, at 1280×720 with shadows and dynamic lights off; none when it did not finish.
/// It keeps its cache of textures in a folder of its own, so that only its first run is slower still.
std::optional<double> PeerFrameMilliseconds() {
    const Path home = CacheFolder() / "peer";
    std::filesystem::create_directories(home);
    std::error_code ignored;
    std::filesystem::remove_all(home / ".config", ignored);
    std::vector<std::string> arguments = {
        kVirtualDisplay,         "-a",           "-s",
        "-screen 0 1280x720x24", kPeer,          "-N",
        "--track=lighthouse",    "--numkarts=4", fmt::format("--profile-time={}", kPeerSeconds),
        "--screensize=1280x720", "--shadows=0",  "--disable-dynamic-lights"};
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // A group of its own, so that the virtual display and the peer go with it.
        setpgid(0, 0);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        setenv("HOME", home.c_str(), 1);
        execv(pointers[0], pointers.data());
        _exit(127);
    }
    if (child < 0) return std::nullopt;
    setpgid(child, child);
    int status = 0;
    pid_t ended = 0;
    for (int second = 0; second < kPeerDeadlineSeconds && (ended = waitpid(child, &status, WNOHANG)) == 0; ++second)
        sleep(1);
    if (ended != child) {
        kill(-child, SIGKILL);
        waitpid(child, &status, 0);
        Log::Error("the peer did not finish its race in {} minutes", kPeerDeadlineSeconds / 60);
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    const std::string output = PeerLog(home);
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
