/*
 * Shuts down sockets whose deadline has passed, looking every half second, so a hang-up may come
 * about that much late.
 */
#include "server/cloud/watchdog.h"

#include <sys/socket.h>

#include <condition_variable>

namespace vq::server {

using std::chrono::steady_clock;

constexpr std::chrono::milliseconds kRoundTime{500};

void Watchdog::Watch(int socket) {
    const std::lock_guard lock(mutex_);
    deadlines_[socket] = steady_clock::now() + patience_;
}

void Watchdog::Release(int socket) {
    const std::lock_guard lock(mutex_);
    deadlines_.erase(socket);
}

void Watchdog::Patrol(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    std::condition_variable_any stopped;
    while (!stopped.wait_for(lock, stop, kRoundTime, [&] { return stop.stop_requested(); })) {
        for (const auto& [socket, deadline] : deadlines_) {
            // This ends both directions but leaves the descriptor to its owner; the lock makes
            // `Release` wait until the round is over.
            if (deadline < steady_clock::now()) shutdown(socket, SHUT_RDWR);
        }
    }
}

}  // namespace vq::server
