#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace vq::server {

/// Hangs up on clients that take too long over a request. A timeout for silence is not enough, since a byte now and
/// then would hold a connection for hours. Safe on any thread.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds patience)
        : patience_(patience), thread_(std::bind_front(&Watchdog::Patrol, this)) {}

    /// From now, it is the client's turn on that socket.
    void Watch(int socket);
    /// Must come before the socket is closed.
    void Release(int socket);

private:
    void Patrol(std::stop_token stop);

    const std::chrono::seconds patience_;
    std::mutex mutex_;
    std::unordered_map<int, std::chrono::steady_clock::time_point> deadlines_;
    std::jthread thread_;
};

}  // namespace vq::server
