/*
 * Wraps the client's transport, recording requests on their way out and altering chosen answers on
 * their way in. `Send` files the path under the call's id, and `Receive` finds it again by that id
 * to learn which function an arrival answers. The tables of failures and rewrites are read on
 * arrival, so a change also affects calls already under way.
 */
#include "support/rewriting_transport.h"

#include "base/compressor.h"
#include "protocol/function_utils.h"
#include "services/cloud/cloud_client.h"

namespace vq {

RewritingTransport& RewritingTransport::Install() {
    RewritingTransport* installed = nullptr;
    CloudClient::Current().Interpose([&](std::unique_ptr<CloudTransport> line) {
        auto rewriting = std::unique_ptr<RewritingTransport>(new RewritingTransport(std::move(line)));
        installed = rewriting.get();
        return rewriting;
    });
    // This relies on `Interpose` running the callback before it returns, since `installed` is null
    // until then.
    return *installed;
}

std::vector<Json> RewritingTransport::Sent(std::string_view function) const {
    const auto found = sent_.find(FunctionPath(function));
    return found == sent_.end() ? std::vector<Json>{} : found->second;
}

void RewritingTransport::Send(int id, CloudRequest request) {
    paths_[id] = request.path;
    sent_[request.path].push_back(request.body.empty() ? Json() : Json::Parse(request.body));
    // "/api/Foo" is passed on as "Foo". The name is a view into `request.path`, so this must come
    // before the move below, and a listener that keeps the name must copy it.
    if (onSend && request.path.starts_with("/api/")) onSend(std::string_view(request.path).substr(5));
    line_->Send(id, std::move(request));
}

std::vector<CloudTransport::Arrival> RewritingTransport::Receive(bool all) {
    std::vector<Arrival> arrivals = line_->Receive(all);
    for (Arrival& arrival : arrivals) {
        const std::string& path = paths_[arrival.id];
        // Failing is checked first, so a function that is both failing and rewritten fails.
        if (failing_.contains(path)) {
            arrival.response = ErrorResponse({ServiceCode::UnknownError, "The service is down"});
            continue;
        }
        const auto rewrite = rewrites_.find(path);
        if (rewrite == rewrites_.end() || arrival.response.status != CloudResponse::kOk) continue;
        auto answer = FromJson<ExecuteFunctionResult>(Json::Parse(arrival.response.body));
        // The payload is packed inside the result, which is itself the text of the body, so it is
        // unpacked, changed, and then wrapped again in the reverse order.
        Json payload = FunctionUtils::Unpack(answer);
        rewrite->second(payload);
        answer.FunctionResult = Compressor::Compress(payload.Text());
        // A rewritten answer carries no error, even if the function had reported one.
        answer.Error.reset();
        arrival.response.body = ToJson(answer).Text();
    }
    return arrivals;
}

}  // namespace vq
