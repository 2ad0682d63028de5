#pragma once

#include "services/cloud/cloud_transport.h"
#include "services/http/http_client.h"

namespace vq {

/// Reaches a shared server over HTTP, or over HTTPS with the server's certificate verified.
class HttpTransport : public CloudTransport {
public:
    struct Settings {
        std::string url;
        std::string trustedCertificates;  ///< A PEM file, for a server whose certificate the system does not know.
        Duration timeout{15'000};
    };

    explicit HttpTransport(Settings settings);

    void Send(int id, CloudRequest request) override;
    std::vector<Arrival> Receive(bool all) override;

private:
    Settings settings_;
    std::vector<Arrival> arrivals_;
    HttpClient http_;
};

}  // namespace vq
