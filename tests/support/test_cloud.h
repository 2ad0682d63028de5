#pragma once

#include <gtest/gtest.h>

#include "protocol/function_utils.h"
#include "protocol/requests.h"
#include "protocol/results.h"
#include "protocol/server_call.h"
#include "protocol/server_functions.h"
#include "server/cloud/cloud_service.h"

namespace vq {

/// What a call came to. Reading the body of one that failed fails the test.
template <class Body>
struct Outcome {
    std::optional<QuobError> error;
    Body body{};

    explicit operator bool() const { return !error; }
    ServiceCode Code() const { return error ? error->FabCode : ServiceCode::None; }
    /// The rule that refused; none on success.
    std::optional<ErrorCode> Rule() const { return error ? std::optional(error->QuobCode) : std::nullopt; }

    const Body& operator*() const {
        if (error) ADD_FAILURE() << "The call failed: " << error->Message;
        return body;
    }
    const Body* operator->() const { return &**this; }
};

/// A player who speaks the protocol straight to the service, with no game. Calls block, and any thread may make them.
struct TestPlayer {
    std::function<CloudResponse(const CloudRequest&)> send;
    std::string id;
    std::string ticket;

    template <class Request, class Result, std::same_as<Request> Body = Request>
    Outcome<Result> Call(const ServerCall<Request, Result>& call, const Body& request = {}) const {
        const CloudAnswer answer = Send(call, ToJson(request));
        return {answer.error, FromJson<Result>(answer.body)};
    }
    /// Whatever body, to see what the service makes of it.
    Outcome<Json> CallWith(Endpoint endpoint, const Json& body) const { return {Send(endpoint, body).error, {}}; }

private:
    CloudAnswer Send(Endpoint endpoint, const Json& body) const {
        return FunctionUtils::Decode(endpoint, send({endpoint.Path(), ticket, body.Text()}));
    }
};

/// Where the economy's book and its balances and instances disagree, a line each; none when they agree.
std::vector<std::string> LedgerFaults(server::CloudService& service);

/// The players of a running service, made without the trouble of logging in.
TestPlayer NewPlayer(server::CloudService& service, bool isOperator = false);

/// The real service with the real title, on a temporary database, a stepped clock and repeatable luck. The title's
/// live events are left out, as they change stores, chats and calendars while the clock goes by.
class TestCloud {
public:
    /// `extend` may add functions, or `Provide` another document in place of the title's.
    explicit TestCloud(std::function<void(server::Features&)> extend = {});

    TestPlayer NewPlayer() { return vq::NewPlayer(service, false); }
    TestPlayer NewOperator() { return vq::NewPlayer(service, true); }
    /// Somebody without a ticket.
    TestPlayer Stranger();

    /// Every row of every table, to show that a refused call changed nothing.
    std::string Dump();

    TemporaryFolder folder;
    SteppedClock clock;
    server::CloudService service;
};

}  // namespace vq
