#pragma once

#include "game/backend/core/reply.h"
#include "protocol/requests.h"
#include "protocol/server_functions.h"
#include "protocol/service_calls.h"

namespace vq {

/// Base of the gateways. A gateway knows which call and which body each of a feature's operations takes, and no more:
///
///     void FabProfile::GetProfileBans(std::string profileID, Reply<FunctionBanResult> reply) {
///         Execute(ServerFunctions::GetProfileBansMethod, FunctionBaseRequest{profileID}, reply);
///     }
class FabExecuter {
public:
    virtual ~FabExecuter() = default;

    /// The one gateway of that type, which is made on first request and never goes.
    template <std::derived_from<FabExecuter> T>
    static T& Get() {
        static T gateway = [] {
            T made;
            static_cast<FabExecuter&>(made).Init();
            return made;
        }();
        return gateway;
    }

protected:
    virtual void Init() {}

    /// The one road to the server. Whatever goes wrong, on any channel, reaches `reply` as an error.
    template <class Request, class Body>
    static void Execute(Endpoint endpoint, const Request& request, Reply<Body> reply) {
        ExecuteAs(std::nullopt, endpoint, request, std::move(reply));
    }
    /// For a function that takes no body.
    template <class Body>
    static void Execute(Endpoint endpoint, Reply<Body> reply) {
        Execute(endpoint, Json(), std::move(reply));
    }
    /// With a ticket that is not, or not yet, the signed-in player's.
    template <class Request, class Body>
    static void ExecuteAs(const std::optional<std::string>& ticket, Endpoint endpoint, const Request& request,
                          Reply<Body> reply) {
        const auto body = std::make_shared<Body>();
        Send(ticket, endpoint, ToJson(request), TypeOf<Body>(), body.get(),
             [=](const std::optional<QuobError>& error) { error ? reply.Fail(*error) : reply.Succeed(*body); });
    }

private:
    /// Reads the answer into `body`, which `done` keeps alive.
    static void Send(const std::optional<std::string>& ticket, Endpoint endpoint, const Json& request,
                     const Type& bodyType, void* body, std::function<void(const std::optional<QuobError>&)> done);
};

}  // namespace vq
