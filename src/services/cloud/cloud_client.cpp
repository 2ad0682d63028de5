/*
 * Keeps a table of unanswered calls between the game and a transport. SendAs files each call under
 * a fresh id; Deliver, run as a frame begins or in a loop by Settle, matches responses to the
 * table by id, decodes them and runs the completions.
 */
#include "services/cloud/cloud_client.h"

#include "base/crypto.h"
#include "base/error.h"
#include "engine/engine.h"
#include "engine/scene/guard.h"

namespace vq {
namespace {

CloudClient* current = nullptr;

}  // namespace

CloudClient::CloudClient(std::unique_ptr<CloudTransport> transport, std::string address)
    : transport_(std::move(transport)), address_(std::move(address)) {
    VQ_ASSERT(!current);
    current = this;
    Engine::frameBegan.Add(this, [this] { Deliver(lockstep); });
}

CloudClient::~CloudClient() {
    current = nullptr;
}

CloudClient& CloudClient::Current() {
    VQ_ASSERT(current && "the game is not running");
    return *current;
}

void CloudClient::SendAs(std::string ticket, Endpoint endpoint, const Json& body, Completion done) {
    const int id = nextId_++;
    // The request id is drawn once and kept with the request in pending_, so a resend carries the
    // same one.
    CloudRequest request{endpoint.Path(), std::move(ticket), body.IsNull() ? "" : body.Text(), ToHex(RandomBytes(12))};
    transport_->Send(id, request);
    pending_[id] = {std::string(endpoint.name), endpoint.isFunction, std::move(done), std::move(request)};
    called.Raise(endpoint);
}

void CloudClient::Settle() {
    while (!IsIdle()) Deliver(/*all=*/true);
}

void CloudClient::Deliver(bool all) {
    if (IsIdle()) return;
    for (const auto& [id, response] : transport_->Receive(all)) {
        Pending& waiting = pending_.at(id);
        CloudAnswer answer = FunctionUtils::Decode(Endpoint(waiting.name, waiting.isFunction), response);
        // The call may have been carried out with its answer lost on the way back.
        const bool lost = answer.error && answer.error->FabCode == ServiceCode::ConnectionError;
        // With kMostResends at 2, a call goes out three times at most; a third lost answer reaches
        // `done` as an error.
        if (lost && waiting.resends < kMostResends) {
            ++waiting.resends;
            transport_->Send(id, waiting.request);
            continue;
        }
        // Taken out before the callbacks run, since `done` may send further calls and IsIdle must
        // no longer count this one.
        const Pending call = std::move(pending_.extract(id).mapped());
        const Endpoint endpoint(call.name, call.isFunction);
        if (response.status == CloudResponse::kOk) Guard::Run(call.name, [&] { called.Raise(endpoint); });
        Guard::Run(call.name, [&] { call.done(std::move(answer)); });
    }
}

}  // namespace vq
