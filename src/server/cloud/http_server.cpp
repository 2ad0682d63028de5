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

/// One request on its way in. The library calls `Advance` for the headers, for each piece of the body, and at its end.
struct HttpServer::Exchange {
    CloudRequest request;
    std::chrono::steady_clock::time_point deadline;

    static MHD_Result Advance(void* owner, MHD_Connection* connection, const char* path, const char* method,
                              const char* /*version*/, const char* data, size_t* size, void** state) {
        auto& server = *static_cast<HttpServer*>(owner);
        const auto now = std::chrono::steady_clock::now();
        auto* exchange = static_cast<Exchange*>(*state);
        if (!exchange) {
            if (std::string_view(method) != MHD_HTTP_METHOD_POST)
                return Respond(connection, ErrorResponse({ServiceCode::InvalidParams, "Every call is a POST"}));
            *state = new Exchange{{path, std::string(Ticket(connection)), {}}, now + server.settings_.patience};
            return MHD_YES;
        }
        if (*size == 0) return Respond(connection, server.service_.Handle(exchange->request));

        // One byte over the limit is enough for the service to refuse the body; the rest is read and dropped.
        std::string& body = exchange->request.body;
        body.append(data, std::min(*size, CloudService::kMaxBodyBytes + 1 - body.size()));
        *size = 0;
        return now < exchange->deadline ? MHD_YES : MHD_NO;
    }

    static void End(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
        delete static_cast<Exchange*>(*state);
        *state = nullptr;
    }
};

HttpServer::HttpServer(CloudService& service, Settings settings) : service_(service), settings_(std::move(settings)) {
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
