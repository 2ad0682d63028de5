#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

struct HttpRequest {
    std::string url;                  ///< Only http and https are spoken.
    std::optional<std::string> body;  ///< Makes it a POST.
    std::vector<std::string> headers;
    std::chrono::milliseconds timeout{15'000};
    size_t maxResponseBytes = 16 << 20;
    std::string trustedCertificates;  ///< A PEM file to verify the server by, in place of the system's.
};

struct HttpResponse {
    int status = 0;  ///< 0 when no whole answer came; `error` then says why.
    std::string body;
    std::string error;
};

/// Web requests that never block: they advance, and their callbacks run, only inside `Poll`.
class HttpClient {
public:
    using Completion = std::function<void(HttpResponse)>;

    HttpClient();
    /// Abandons what is under way, without calling back.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Send(HttpRequest request, Completion done);
    /// `wait` is how long it may sleep for the network when requests are under way.
    void Poll(std::chrono::milliseconds wait = {});
    bool IsIdle() const { return transfers_.empty(); }

    /// `text` made safe to stand in a URL's query.
    static std::string Escape(std::string_view text);

private:
    struct Transfer;

    void* multi_;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;  ///< By their handle.
};

}  // namespace vq
