/*
 * Connects libmicrohttpd's callbacks to a pool of worker threads that run the service. The library
 * calls Advance repeatedly for a request: it first creates an Exchange, then gathers the body,
 * then suspends the connection and queues a job in the read or the write lane. A worker stores the
 * response and resumes the connection, upon which Advance is called once more and sends it. The
 * watchdog holds a socket while the client is being waited for, and not while the service works.
 * One mutex guards both lanes and the stopping flag.
 */
#include "server/cloud/http_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "server/cloud/cloud_service.h"

namespace vq::server {
namespace {

/// Threads that wait on the connections and parse what comes; the work happens elsewhere.
constexpr unsigned kListeners = 2;
/// GnuTLS's defaults, less the versions of TLS older than 1.2.
constexpr const char* kTlsPriorities = "NORMAL:-VERS-SSL3.0:-VERS-TLS1.0:-VERS-TLS1.1";
constexpr const char* kRequestIdHeader = "X-Request-Id";
constexpr size_t kMaxRequestIdBytes = 64;

// A missing header becomes an empty view, as a string_view must not be made from null. The text
// belongs to the library, so what has to outlive the callback is copied into the Exchange.
std::string_view Header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

std::string_view Ticket(MHD_Connection* connection) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string_view header = Header(connection, MHD_HTTP_HEADER_AUTHORIZATION);
    // "Bearer abc" gives "abc". No header, or another scheme, gives an empty ticket.
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

std::string AddressOf(MHD_Connection* connection) {
    const sockaddr* address = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    // Zeroed, so that an address that is neither IPv4 nor IPv6 comes out as empty text.
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    else if (address->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    return text;
}

int SocketOf(MHD_Connection* connection) {
    return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

MHD_Result Respond(MHD_Connection* connection, const CloudResponse& answer) {
    // The library copies the body because it sends after this returns, when the answer may be
    // gone: the one for a wrong method is a temporary.
    MHD_Response* response = MHD_create_response_from_buffer(answer.body.size(), const_cast<char*>(answer.body.data()),
                                                             MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    const MHD_Result queued = MHD_queue_response(connection, answer.status, response);
    // Drops only this function's reference; a queued response is kept by the library until it is
    // sent.
    MHD_destroy_response(response);
    return queued;
}

}  // namespace

/// A request on its way in, and then its answer; and the library's callbacks, whose `state` it is.
struct HttpServer::Exchange {
    CloudRequest request;
    std::optional<CloudResponse> response;
    // Set once the request has gone to the service, so that a further callback before the answer
    // does not carry it out twice.
    bool handed = false;

    /// Called for the headers, for each piece of the body, at its end, and again once a worker has answered.
    static MHD_Result Advance(void* owner, MHD_Connection* connection, const char* path, const char* method,
                              const char* /*version*/, const char* data, size_t* size, void** state) {
        auto& server = *static_cast<HttpServer*>(owner);
        auto* exchange = static_cast<Exchange*>(*state);
        if (!exchange) {
            if (std::string_view(method) != MHD_HTTP_METHOD_POST)
                return Respond(connection, ErrorResponse({ServiceCode::InvalidParams, "Every call is a POST"}));
            std::string_view id = Header(connection, kRequestIdHeader);
            // An id of 64 bytes is kept; one of 65 counts as none at all, rather than being cut to
            // a prefix that another id could share.
            if (id.size() > kMaxRequestIdBytes) id = {};
            *state = new Exchange{{path, std::string(Ticket(connection)), {}, std::string(id), AddressOf(connection)}};
            // The first call brings only the headers. Returning without a response asks the
            // library for the body.
            return MHD_YES;
        }
        std::string& body = exchange->request.body;
        if (*size > 0) {
            // One byte over the limit is enough for the service to refuse the body; the rest is read and dropped.
            body.append(data, std::min(std::exchange(*size, 0), CloudService::kMaxBodyBytes + 1 - body.size()));
            return MHD_YES;
        }
        // Tested before the handed flag, which is still set when the resumed connection comes back
        // with its answer.
        if (exchange->response) {
            server.watchdog_.Watch(SocketOf(connection));
            return Respond(connection, *exchange->response);
        }
        if (exchange->handed) return MHD_YES;
        exchange->handed = true;
        // From here the time is the service's own, so it must not count against the client's
        // deadline.
        server.watchdog_.Release(SocketOf(connection));
        // Must come before the hand-over: a quick worker could otherwise resume a connection that
        // is not suspended yet.
        MHD_suspend_connection(connection);
        if (!server.Hand({connection, exchange})) {
            exchange->response = server.service_.Handle(exchange->request);
            MHD_resume_connection(connection);
        }
        return MHD_YES;
    }

    // Runs when a request ends, whether answered or broken off. The state is still null if the
    // method was refused, and deleting null does nothing.
    static void End(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
        delete static_cast<Exchange*>(std::exchange(*state, nullptr));
    }

    static void OpenOrClose(void* owner, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode change) {
        Watchdog& watchdog = static_cast<HttpServer*>(owner)->watchdog_;
        if (change == MHD_CONNECTION_NOTIFY_STARTED) return watchdog.Watch(SocketOf(connection));
        watchdog.Release(SocketOf(connection));
    }
};

// The watchdog reads its deadline from the settings member, which is declared before it and so is
// already filled.
HttpServer::HttpServer(CloudService& service, Settings settings)
    : service_(service), settings_(std::move(settings)), watchdog_(settings_.deadline) {
    addrinfo hints{};
    // Without a socket type, the resolver may list the same address once for each type. Only the
    // first result is used.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (int error = getaddrinfo(settings_.host.c_str(), std::to_string(settings_.port).c_str(), &hints, &found))
        throw std::runtime_error(fmt::format("Cannot resolve {}: {}", settings_.host, gai_strerror(error)));
    // Frees the list on leaving the constructor, and not sooner, since the daemon's options point
    // into it.
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

    const bool secure = !settings_.certificate.empty();
    unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
    if (address->ai_family == AF_INET6) flags |= MHD_USE_IPv6;
    if (secure) flags |= MHD_USE_TLS;

    // Without a certificate the array ends at the first MHD_OPTION_END, so the key and priorities
    // after it are not read. The certificate and key pointers lead into the settings member, which
    // outlives the daemon.
    MHD_OptionItem options[] = {
        {MHD_OPTION_SOCK_ADDR, 0, address->ai_addr},
        {MHD_OPTION_THREAD_POOL_SIZE, kListeners, nullptr},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&Exchange::End), nullptr},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&Exchange::OpenOrClose), this},
        {MHD_OPTION_CONNECTION_LIMIT, settings_.connections, nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, settings_.connectionsPerAddress, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, settings_.patience.count(), nullptr},
        {secure ? MHD_OPTION_HTTPS_MEM_CERT : MHD_OPTION_END, 0, settings_.certificate.data()},
        {MHD_OPTION_HTTPS_MEM_KEY, 0, settings_.key.data()},
        {MHD_OPTION_HTTPS_PRIORITIES, 0, const_cast<char*>(kTlsPriorities)},
        {MHD_OPTION_END, 0, nullptr},
    };
    for (unsigned worker = 0; worker < settings_.workers; ++worker)
        reads_.threads.emplace_back(&HttpServer::Work, this, std::ref(reads_));
    for (unsigned worker = 0; worker < settings_.writers; ++worker)
        writes_.threads.emplace_back(&HttpServer::Work, this, std::ref(writes_));
    daemon_ = MHD_start_daemon(flags, settings_.port, nullptr, nullptr, &Exchange::Advance, this, MHD_OPTION_ARRAY,
                               options, MHD_OPTION_END);
    if (!daemon_) {
        // The destructor does not run for a constructor that throws, and destroying a thread that
        // was not joined would end the program.
        StopWorkers();
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}: the port is taken or forbidden{}", settings_.host,
                                             settings_.port,
                                             secure ? ", or the certificate and key are unusable" : ""));
    }
}

HttpServer::~HttpServer() {
    // The workers go first, while the daemon still exists for them to resume connections on.
    // Requests that complete meanwhile are refused by Hand and answered within Advance.
    StopWorkers();
    // Every connection has been resumed, as the library requires of a daemon that stops.
    MHD_stop_daemon(daemon_);
}

void HttpServer::StopWorkers() {
    {
        // Under the lock, so that a worker cannot test the flag, miss the change and then sleep
        // through the notification.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    for (Lane* lane : {&reads_, &writes_}) {
        lane->arrived.notify_all();
        for (std::thread& worker : lane->threads) worker.join();
    }
}

bool HttpServer::Hand(Job job) {
    Lane& lane = service_.MayWrite(job.exchange->request.path) ? writes_ : reads_;
    {
        const std::lock_guard lock(mutex_);
        // Checked under the same lock as the push, so no job can enter a lane after its workers
        // have seen it empty and left.
        if (stopping_) return false;
        lane.jobs.push_back(job);
    }
    lane.arrived.notify_one();
    return true;
}

void HttpServer::Work(Lane& lane) {
    std::unique_lock lock(mutex_);
    while (true) {
        lane.arrived.wait(lock, [&] { return stopping_ || !lane.jobs.empty(); });
        // An empty lane gets past the wait only when stopping. With three jobs still queued at
        // that moment, the workers carry out all three before they leave.
        if (lane.jobs.empty()) return;
        const Job job = lane.jobs.front();
        lane.jobs.pop_front();
        lock.unlock();
        // Stored before resuming, and the exchange is not touched afterwards: a library thread may
        // then send the answer and delete it.
        job.exchange->response = service_.Handle(job.exchange->request);
        MHD_resume_connection(job.connection);
        lock.lock();
    }
}

uint16_t HttpServer::Port() const {
    // Asks the daemon rather than the settings, where 0 stands for a port that the system picks.
    return MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
}

std::string HttpServer::Url() const {
    const bool ipv6 = settings_.host.find(':') != std::string::npos;
    return fmt::format("{}://{}:{}", settings_.certificate.empty() ? "http" : "https",
                       ipv6 ? "[" + settings_.host + "]" : settings_.host, Port());
}

}  // namespace vq::server
