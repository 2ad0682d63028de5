#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/cloud/watchdog.h"

struct MHD_Daemon;
struct MHD_Connection;

namespace vq::server {

class CloudService;

/// Serves a `CloudService` over HTTP or HTTPS, from construction to destruction. A few threads wait on every
/// connection at once and parse what arrives; a complete request goes to a worker while its connection waits aside, so
/// a connection that is held open costs memory, not service.
class HttpServer {
public:
    struct Settings {
        std::string host = "127.0.0.1";
        uint16_t port = 0;        ///< 0 takes any free port.
        std::string certificate;  ///< PEM text. With `key`, it switches HTTPS on, TLS 1.2 and newer.
        std::string key;
        std::chrono::seconds patience{15};  ///< How long a connection may be silent.
        /// How long a client has for the whole of a request's header and body, counted from the connection's start or
        /// the end of the answer before. A byte now and then does not stretch it.
        std::chrono::seconds deadline{10};
        unsigned connections = 16384;  ///< Open at once, from everyone.
        /// Open at once from one network address, which may be a whole school behind one router.
        unsigned connectionsPerAddress = 1024;
        unsigned workers = 64;  ///< Reads carried out at once.
        /// Writes under way at once. They spend most of their time waiting for the database's one writer, which
        /// commits all that wait together: in a lane of their own they leave the readers free, and the more of them
        /// wait, the more each commit carries.
        unsigned writers = 256;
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
    struct Job {
        MHD_Connection* connection;
        Exchange* exchange;
    };

    /// Calls waiting for a thread, and the threads that carry them out.
    struct Lane {
        std::condition_variable arrived;
        std::deque<Job> jobs;
        std::vector<std::thread> threads;
    };

    /// False once the server is stopping: the caller then carries the call out itself.
    bool Hand(Job job);
    void Work(Lane& lane);
    /// Lets the workers finish what they were handed, and carries out the rest on the library's threads.
    void StopWorkers();

    CloudService& service_;
    Settings settings_;
    Watchdog watchdog_;
    std::mutex mutex_;
    Lane reads_;
    Lane writes_;
    bool stopping_ = false;
    MHD_Daemon* daemon_ = nullptr;
};

}  // namespace vq::server
