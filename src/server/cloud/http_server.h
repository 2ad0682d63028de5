#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "server/cloud/watchdog.h"

struct MHD_Daemon;

namespace vq::server {

class CloudService;

/// Serves a `CloudService` over HTTP or HTTPS, from construction to destruction. Each connection has a thread of
/// its own, so a slow client holds up nobody else.
class HttpServer {
public:
    struct Settings {
        std::string host = "127.0.0.1";
        uint16_t port = 0;        ///< 0 takes any free port.
        std::string certificate;  ///< PEM text. With `key`, it switches HTTPS on.
        std::string key;
        std::chrono::seconds patience{15};  ///< How long a connection may be silent. A request may take twice that.
    };

    /// Throws `std::runtime_error` when it cannot listen.
    HttpServer(CloudService& service, Settings settings);
    /// Finishes the calls that are running.
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    uint16_t Port() const;
    std::string Url() const;

private:
    struct Exchange;

    CloudService& service_;
    Settings settings_;
    Watchdog watchdog_;
    MHD_Daemon* daemon_ = nullptr;
};

}  // namespace vq::server
