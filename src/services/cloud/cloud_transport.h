#pragma once

#include <functional>

#include "protocol/wire.h"

namespace vq {

/// Carries calls to a cloud service and their responses back. Main thread only.
class CloudTransport {
public:
    struct Arrival {
        int id;
        CloudResponse response;
    };

    virtual ~CloudTransport() = default;

    /// Returns at once. Every request gets exactly one response, in bounded time.
    virtual void Send(int id, CloudRequest request) = 0;
    /// The responses that have come since the last call. With `all`, it first waits for those still to come.
    virtual std::vector<Arrival> Receive(bool all) = 0;
};

}  // namespace vq
