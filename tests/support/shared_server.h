#pragma once

#include "server/cloud/cloud_service.h"
#include "server/cloud/http_server.h"

namespace vq {

/// The service behind HTTP on a free port of this machine, for a `Game` whose `server` is `Url()`.
class SharedServer : private Clock {
public:
    /// `extend` changes the title as `TestCloud`'s does.
    explicit SharedServer(std::function<void(server::Features&)> extend = {});

    server::CloudService& Service() { return service_; }
    const std::string& Url() const { return url_; }

    /// Its time stands at the start of a `Game`'s, unless it is given that game's clock, or null again.
    void Follow(const Clock* clock) { followed_ = clock; }

    /// It comes back at the same address, with all that it had.
    void GoDown() { http_.reset(); }
    void ComeBack() { http_.emplace(service_, server::HttpServer::Settings{.port = port_}); }

private:
    Date Now() const override;
    Duration ZoneOffset() const override { return {}; }

    std::atomic<const Clock*> followed_ = nullptr;
    TemporaryFolder folder_;
    server::CloudService service_;
    std::optional<server::HttpServer> http_;
    uint16_t port_ = 0;
    std::string url_;
};

}  // namespace vq
