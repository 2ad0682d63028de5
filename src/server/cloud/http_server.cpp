#include "server/cloud/http_server.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>

#include <memory>
#include <stdexcept>

#include "server/cloud/cloud_service.h"

namespace vq::server {
namespace {

constexpr unsigned kMaxConnections = 1000;
constexpr unsigned kMaxConnectionsPerAddress = 256;

std::string_view Header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

std::string_view Ticket(MHD_Connection* connection) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string_view header = Header(connection, MHD_HTTP_HEADER_AUTHORIZATION);
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

int SocketOf(MHD_Connection* connection) {
    return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

MHD_Result Respond(MHD_Connection* connection, CloudResponse answer) {
    MHD_Response* response =
        MHD_create_response_from_buffer(answer.body.size(), answer.body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    const MHD_Result queued = MHD_queue_response(connection, answer.status, response);
    MHD_destroy_response(response);
    return queued;
}

}  // namespace

/// The library's callbacks. A request's `state` is the `CloudRequest` that is coming in.
struct HttpServer::Exchange {
    /// Called for the headers, for each piece of the body, and at its end.
    static MHD_Result Advance(void* owner, MHD_Connection* connection, const char* path, const char* method,
                              const char* /*version*/, const char* data, size_t* size, void** state) {
        auto& server = *static_cast<HttpServer*>(owner);
        auto* request = static_cast<CloudRequest*>(*state);
        if (!request) {
            if (std::string_view(method) != MHD_HTTP_METHOD_POST)
                return Respond(connection, ErrorResponse({ServiceCode::InvalidParams, "Every call is a POST"}));
            *state = new CloudRequest{path, std::string(Ticket(connection))};
            return MHD_YES;
        }
        if (*size > 0) {
            // One byte over the limit is enough for the service to refuse the body; the rest is read and dropped.
            request->body.append(
                data, std::min(std::exchange(*size, 0), CloudService::kMaxBodyBytes + 1 - request->body.size()));
            return MHD_YES;
        }
        server.watchdog_.Release(SocketOf(connection));
        CloudResponse response = server.service_.Handle(*request);
        server.watchdog_.Watch(SocketOf(connection));
        return Respond(connection, std::move(response));
    }

    static void End(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
        delete static_cast<CloudRequest*>(std::exchange(*state, nullptr));
    }

    static void OpenOrClose(void* owner, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode change) {
        Watchdog& watchdog = static_cast<HttpServer*>(owner)->watchdog_;
        if (change == MHD_CONNECTION_NOTIFY_STARTED) return watchdog.Watch(SocketOf(connection));
        watchdog.Release(SocketOf(connection));
    }
};

HttpServer::HttpServer(CloudService& service, Settings settings)
    : service_(service), settings_(std::move(settings)), watchdog_(2 * settings_.patience) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (int error = getaddrinfo(settings_.host.c_str(), std::to_string(settings_.port).c_str(), &hints, &found))
        throw std::runtime_error(fmt::format("Cannot resolve {}: {}", settings_.host, gai_strerror(error)));
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

    const bool secure = !settings_.certificate.empty();
    unsigned flags = MHD_USE_THREAD_PER_CONNECTION | MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_ITC;
    if (address->ai_family == AF_INET6) flags |= MHD_USE_IPv6;
    if (secure) flags |= MHD_USE_TLS;

    MHD_OptionItem options[] = {
        {MHD_OPTION_SOCK_ADDR, 0, address->ai_addr},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&Exchange::End), nullptr},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&Exchange::OpenOrClose), this},
        {MHD_OPTION_CONNECTION_LIMIT, kMaxConnections, nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, kMaxConnectionsPerAddress, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, settings_.patience.count(), nullptr},
        {secure ? MHD_OPTION_HTTPS_MEM_CERT : MHD_OPTION_END, 0, settings_.certificate.data()},
        {MHD_OPTION_HTTPS_MEM_KEY, 0, settings_.key.data()},
        {MHD_OPTION_END, 0, nullptr},
    };
    daemon_ = MHD_start_daemon(flags, settings_.port, nullptr, nullptr, &Exchange::Advance, this, MHD_OPTION_ARRAY,
                               options, MHD_OPTION_END);
    if (!daemon_) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}: the port is taken or forbidden{}", settings_.host,
                                             settings_.port,
                                             secure ? ", or the certificate and key are unusable" : ""));
    }
}

HttpServer::~HttpServer() {
    MHD_stop_daemon(daemon_);
}

uint16_t HttpServer::Port() const {
    return MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
}

std::string HttpServer::Url() const {
    const bool ipv6 = settings_.host.find(':') != std::string::npos;
    return fmt::format("{}://{}:{}", settings_.certificate.empty() ? "http" : "https",
                       ipv6 ? "[" + settings_.host + "]" : settings_.host, Port());
}

}  // namespace vq::server
