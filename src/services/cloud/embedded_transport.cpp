/*
 * Runs the service on one worker thread that shares the queue, the answers and the stop flag with
 * the caller under mutex_.
 */
#include "services/cloud/embedded_transport.h"

namespace vq {

EmbeddedTransport::~EmbeddedTransport() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void EmbeddedTransport::Send(int id, CloudRequest request) {
    if (!worker_.joinable()) worker_ = std::thread(&EmbeddedTransport::Work, this);
    const std::lock_guard lock(mutex_);
    requests_.emplace_back(id, std::move(request));
    changed_.notify_all();
}

std::vector<CloudTransport::Arrival> EmbeddedTransport::Receive(bool all) {
    std::unique_lock lock(mutex_);
    if (all) changed_.wait(lock, [&] { return requests_.empty(); });
    return std::exchange(arrivals_, {});
}

void EmbeddedTransport::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stopping_ || !requests_.empty(); });
        // Empty here means stopping; while requests remain, they are carried out first.
        if (requests_.empty()) return;
        // These references survive the unlock: appending to a deque leaves its elements in place,
        // and only this thread pops.
        const auto& [id, request] = requests_.front();
        lock.unlock();
        Arrival arrival{id, service_(request)};
        lock.lock();
        // Stored before the pop, so once Receive finds requests_ empty, the last answer is in.
        arrivals_.push_back(std::move(arrival));
        requests_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace vq
