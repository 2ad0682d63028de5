/*
 * Turns cloud requests into HTTP posts and collects their responses until Receive takes them. Send
 * and Receive both drive the client by polling it.
 */
#include "services/cloud/http_transport.h"

namespace vq {
namespace {

constexpr Duration kLongestSleep{100};

// Status 0 stands for no HTTP response and becomes a ConnectionError, which CloudClient answers by
// sending again. Another status, 404 say, passes through with its body.
CloudResponse AsCloudResponse(HttpResponse response) {
    if (response.status != 0) return {response.status, std::move(response.body)};
    return ErrorResponse({ServiceCode::ConnectionError, "Could not reach the server: " + response.error});
}

}  // namespace

// Trailing slashes go because Send joins the URL and the path as they are.
HttpTransport::HttpTransport(Settings settings) : settings_(std::move(settings)) {
    while (settings_.url.ends_with('/')) settings_.url.pop_back();
}

void HttpTransport::Send(int id, CloudRequest request) {
    HttpRequest post{.url = settings_.url + request.path,
                     .body = std::move(request.body),
                     .headers = {"Content-Type: application/json"},
                     .timeout = settings_.timeout,
                     .trustedCertificates = settings_.trustedCertificates};
    if (!request.ticket.empty()) post.headers.push_back("Authorization: Bearer " + request.ticket);
    if (!request.requestId.empty()) post.headers.push_back("X-Request-Id: " + request.requestId);
    http_.Send(std::move(post), [this, id](HttpResponse response) {
        arrivals_.push_back({id, AsCloudResponse(std::move(response))});
    });
    // Sent now and not with the next frame, the call is answered a frame sooner.
    http_.Poll();
}

// With `all`, polls until no request is open, passing kLongestSleep each time; otherwise polls
// once.
std::vector<CloudTransport::Arrival> HttpTransport::Receive(bool all) {
    http_.Poll();
    while (all && !http_.IsIdle()) http_.Poll(kLongestSleep);
    return std::exchange(arrivals_, {});
}

}  // namespace vq
