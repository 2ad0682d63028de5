#pragma once

#include <mutex>
#include <thread>

#include "app/options.h"
#include "services/cloud/cloud_client.h"

namespace vq {
namespace server {
class CloudService;
class Relay;
}  // namespace server

/// Joins the game's cloud client to the shared server that the options name, or else to a service of its own, which
/// has its own room relay on this machine's loopback.
class CloudConnection {
public:
    explicit CloudConnection(const Options& options);
    ~CloudConnection();

    /// The game's own service, which starts on a thread of its own as the game does, so that signing in waits for it
    /// less. Throws when it cannot, and then tries again the next time.
    server::CloudService& OwnService();

private:
    std::unique_ptr<CloudTransport> MakeTransport();
    CloudResponse Handle(const CloudRequest& request);

    const Options& options_;
    std::mutex starting_;
    std::unique_ptr<server::CloudService> service_;
    std::unique_ptr<server::Relay> relay_;
    CloudClient client_;
    std::thread opening_;  ///< Starts the game's own service while the engine and the scene start.
};

}  // namespace vq
