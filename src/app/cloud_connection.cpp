/*
 * Requests go over HTTP when the options name a server, and otherwise to a service in this
 * process. That service is made once, under a lock, by whichever comes first: the thread started
 * in the constructor or a request.
 */
#include "app/cloud_connection.h"

#include "base/log.h"
#include "server/cloud/cloud_service.h"
#include "server/cloud/community/demo.h"
#include "server/relay/cloud_relay.h"
#include "services/cloud/embedded_transport.h"
#include "services/cloud/http_transport.h"

namespace vq {

// Keeps a reference to `options`, which must outlive this object. `MakeTransport` reads `options_`
// during initialization, so that member must stay declared ahead of `client_`.
CloudConnection::CloudConnection(const Options& options)
    : options_(options), client_(MakeTransport(), options.server.empty() ? "embedded" : options.server) {
    client_.lockstep = options.frames.has_value();
    if (!options.server.empty()) return;
    opening_ = std::thread([this] {
        try {
            OwnService();
        } catch (const std::exception&) {
            // The first request that needs the service tries again, and says why it failed.
        }
    });
}

CloudConnection::~CloudConnection() {
    // The thread uses this object's members, and destroying a joinable `std::thread` would end the
    // program.
    if (opening_.joinable()) opening_.join();
    relay_.reset();
}

server::CloudService& CloudConnection::OwnService() {
    // A request that arrives during the opening waits here instead of making a second service.
    const std::lock_guard lock(starting_);
    if (!service_) {
        const EngineOptions& engine = options_.engine;
        service_ = std::make_unique<server::CloudService>(server::CloudService::Settings{
            .dataFolder = engine.dataFolder / "cloud", .clock = engine.clock, .seed = engine.seed});
        service_->Administer(server::SeedDemo);
        relay_ = server::StartRelay(*service_, "127.0.0.1");
    }
    return *service_;
}

std::unique_ptr<CloudTransport> CloudConnection::MakeTransport() {
    if (options_.server.empty())
        return std::make_unique<EmbeddedTransport>(std::bind_front(&CloudConnection::Handle, this));
    return std::make_unique<HttpTransport>(HttpTransport::Settings{options_.server, options_.serverCertificate});
}

CloudResponse CloudConnection::Handle(const CloudRequest& request) {
    try {
        return OwnService().Handle(request);
    } catch (const std::exception& error) {
        Log::Error("The built-in server failed: {}", error.what());
        // A failed start thus reaches the client as an answer, not an exception.
        return ErrorResponse({ServiceCode::ServiceUnavailable, "The game's saved data cannot be opened"});
    }
}

}  // namespace vq
