#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "services/cloud/cloud_transport.h"

namespace vq {

/// Reaches a service inside this process. A worker thread hands it the requests one by one, in order.
class EmbeddedTransport : public CloudTransport {
public:
    /// Must not throw.
    using Service = std::function<CloudResponse(const CloudRequest&)>;

    explicit EmbeddedTransport(Service service) : service_(std::move(service)) {}
    /// Carries out what was sent, so that a last save is not lost.
    ~EmbeddedTransport() override;

    void Send(int id, CloudRequest request) override;
    std::vector<Arrival> Receive(bool all) override;

private:
    void Work();

    Service service_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<int, CloudRequest>> requests_;  ///< The first stays here while it is carried out.
    std::vector<Arrival> arrivals_;
    bool stopping_ = false;
    std::thread worker_;  ///< Started by the first request.
};

}  // namespace vq
