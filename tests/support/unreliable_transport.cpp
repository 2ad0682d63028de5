/*
 * Delays and fails calls on their way through another transport, by draws from one seeded
 * generator. Send forwards a call or queues a made-up failure, and Receive may spoil a good answer
 * before queueing it. Both queue through Hold, so failures can be late too.
 */
#include "support/unreliable_transport.h"

namespace vq {
namespace {

CloudResponse Unavailable() {
    return ErrorResponse({ServiceCode::ConnectionError, "Could not reach the server: the line broke"});
}

}  // namespace

UnreliableTransport::UnreliableTransport(std::unique_ptr<CloudTransport> line, Settings settings)
    : line_(std::move(line)), settings_(settings), random_(settings.seed) {}

void UnreliableTransport::Send(int id, CloudRequest request) {
    // The client sends a call again, under the same id, when its answer failed.
    if (id > lastId_) ++sent_[request.path];
    lastId_ = std::max(lastId_, id);
    // With a share of 0.1, 5% fail here unsent; Receive spoils 5% of the successful answers, whose
    // calls were already forwarded.
    if (Chance(settings_.failedShare / 2)) {
        ++failed_;
        return Hold({id, Unavailable()});
    }
    line_->Send(id, std::move(request));
}

std::vector<CloudTransport::Arrival> UnreliableTransport::Receive(bool all) {
    for (Arrival& arrival : line_->Receive(all)) {
        if (arrival.response.status == CloudResponse::kOk && Chance(settings_.failedShare / 2)) {
            ++failed_;
            arrival.response = Unavailable();
        }
        Hold(std::move(arrival));
    }
    std::vector<Arrival> due;
    std::erase_if(held_, [&](Held& held) {
        // Tested before the decrement: 0 leaves in this same Receive, 2 stays for two and leaves
        // on the third, even when all is set.
        if (held.frames-- > 0) return false;
        due.push_back(std::move(held.arrival));
        return true;
    });
    return due;
}

void UnreliableTransport::Hold(Arrival arrival) {
    int frames = 0;
    if (Chance(settings_.lateShare)) {
        ++late_;
        frames = std::uniform_int_distribution(1, settings_.mostLateFrames)(random_);
    }
    held_.push_back({std::move(arrival), frames});
}

}  // namespace vq
