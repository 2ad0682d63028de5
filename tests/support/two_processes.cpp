/*
 * Steps a game at about 60 frames a second of real time, and passes signals between processes as
 * empty files whose existence is the whole message.
 */
#include "support/two_processes.h"

#include <filesystem>
#include <thread>

namespace vq {

bool Live(Game& game, const std::function<bool()>& done, double seconds) {
    const auto end = RealTime::now() + std::chrono::duration<double>(seconds);
    for (auto next = RealTime::now(); RealTime::now() < end;) {
        game.Step();
        if (done()) return true;
        // Counting from the previous deadline, not from now, makes up for a slow step with shorter
        // sleeps.
        next += std::chrono::microseconds(16'667);
        std::this_thread::sleep_until(next);
    }
    return false;
}

void Signal(const Path& folder, const std::string& name) {
    ReplaceFile(folder / name, "");
}

bool Signalled(const Path& folder, const std::string& name) {
    return std::filesystem::exists(folder / name);
}

}  // namespace vq
